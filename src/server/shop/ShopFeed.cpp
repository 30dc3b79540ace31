/*
 * Loads the packaged pictures once, at construction, and the offers then and at each Reload, and
 * works out for a given time which offers show. The mutex guards only the offers, because the
 * pictures do not change after the constructor.
 */
#include "server/shop/ShopFeed.h"

#include "core/Assets.h"
#include "core/Files.h"

ShopFeed::ShopFeed(const std::filesystem::path& dataFolder) : ownFile(dataFolder / "shop.json") {
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Path("server/thumbnails"))) {
        if (entry.path().extension() != ".webp") continue;
        thumbnails.emplace(entry.path().filename().string(), Files::Read(entry.path()).value_or(""));
    }
    // Throws for a broken file, so a feed cannot be constructed without a valid list.
    Reload();
}

const std::string* ShopFeed::Thumbnail(std::string_view fileName) const {
    const auto found = thumbnails.find(fileName);
    // The pointer stays good for as long as the feed lives.
    return found == thumbnails.end() ? nullptr : &found->second;
}

void ShopFeed::Reload() {
    const auto file = std::filesystem::exists(ownFile) ? ownFile : Assets::Path("server/shop.json");
    try {
        auto loaded = FromJson<std::vector<Offer>>(Files::Read(file).value_or(""));
        if (!loaded) throw JsonError("a list of offers is expected");
        if (loaded->size() > ShopRules::MostOffers)
            throw JsonError("a shop holds at most " + std::to_string(ShopRules::MostOffers) + " offers");
        for (const Offer& offer : *loaded) {
            if (std::chrono::days(offer.RenewsEveryDays) > ShopRules::LongestOffer)
                throw JsonError(offer.Item.Id + ": an offer renews within a week");
        }
        // Locked only now, after all reading and checking, so a refused file changes nothing and
        // callers of Current do not wait for the disk.
        const std::lock_guard lock(mutex);
        offers = std::move(*loaded);
    } catch (const JsonError& error) {
        throw AssetError(file.string() + ": " + error.what());
    }
}

std::vector<ShopFeed::Offer> ShopFeed::Current(UtcTime now) const {
    const std::lock_guard lock(mutex);
    std::vector<Offer> current;
    // Each offer is a copy, because its end is filled in below and must not stay in the stored
    // list.
    for (Offer offer : offers) {
        if (now < offer.PublishedUtc) continue;
        if (offer.RenewsEveryDays > 0 && !offer.Item.ExpirationUtc) {
            const std::chrono::microseconds round = std::chrono::days(offer.RenewsEveryDays);
            // The division drops the fraction, which counts the finished rounds. With 7 days, on
            // day 9 after publication, 9 / 7 is 1, so the end is day 14. Exactly on day 7 it is
            // day 14 too: the next round has begun.
            offer.Item.ExpirationUtc = offer.PublishedUtc + ((now - offer.PublishedUtc) / round + 1) * round;
        }
        if (now < offer.Item.ExpirationUtc.value_or(UtcTime::max())) current.push_back(std::move(offer));
    }
    return current;
}
