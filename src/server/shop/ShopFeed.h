#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "backend/dto/ShopRecords.h"

/// The shop's offers: a JSON list of `Offer`, from "shop.json" in the data folder or else from the packaged
/// "server/shop.json", and their pictures, the WebP files of the packaged "server/thumbnails", which the offers name
/// as "/v1/shop/thumbnails/NAME.webp". Any thread may call it.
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
        /// An offer without an end of its own ends after so many days and starts again at once; 0 for never.
        int RenewsEveryDays = 0;
        RECORD_FIELDS(Item, PublishedUtc, Wordings, RenewsEveryDays)
    };

    explicit ShopFeed(const std::filesystem::path& dataFolder);

    /// Reads the file again. One that is broken, or that breaks the shop's rules, throws, and the offers stay as they
    /// were.
    void Reload();

    /// Those published and not expired, in the file's order. A renewing one ends with its current round.
    std::vector<Offer> Current(UtcTime now) const;

    /// Null for a name that is no packaged picture.
    const std::string* Thumbnail(std::string_view fileName) const;

private:
    std::filesystem::path ownFile;
    mutable std::mutex mutex;
    std::vector<Offer> offers;
    std::map<std::string, std::string, std::less<>> thumbnails;  ///< By file name.
};
