#pragma once

#include <filesystem>
#include <mutex>

#include "backend/dto/ShopRecords.h"

/// The shop's offers: a JSON list of `Offer`, from "shop.json" in the data folder or else from the packaged
/// "server/shop.json". Any thread may call it.
class ShopFeed {
public:
    struct Wording {
        std::string Language;  ///< A language key.
        std::string Title;
        std::string SubTitle;
        std::string ButtonText;
        RECORD_FIELDS(Language, Title, SubTitle, ButtonText)
    };

    struct Offer {
        ShopItem Item;                  ///< A thumbnail that begins with a slash is a path on this server.
        UtcTime PublishedUtc;           ///< It shows from then on, and is new to whoever has not looked since.
        std::vector<Wording> Wordings;  ///< In place of the item's own texts, for those languages.
        RECORD_FIELDS(Item, PublishedUtc, Wordings)
    };

    explicit ShopFeed(const std::filesystem::path& dataFolder);

    /// Reads the file again. One that is broken throws, and the offers stay as they were.
    void Reload();

    /// Those published and not expired, in the file's order.
    std::vector<Offer> Current(UtcTime now) const;

private:
    std::filesystem::path ownFile;
    mutable std::mutex mutex;
    std::vector<Offer> offers;
};
