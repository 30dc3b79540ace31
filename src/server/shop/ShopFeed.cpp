#include "server/shop/ShopFeed.h"

#include "core/Assets.h"
#include "core/Files.h"

ShopFeed::ShopFeed(const std::filesystem::path& dataFolder) : ownFile(dataFolder / "shop.json") {
    Reload();
}

void ShopFeed::Reload() {
    const auto file = std::filesystem::exists(ownFile) ? ownFile : Assets::Path("server/shop.json");
    try {
        auto loaded = FromJson<std::vector<Offer>>(Files::Read(file).value_or(""));
        if (!loaded) throw JsonError("a list of offers is expected");
        const std::lock_guard lock(mutex);
        offers = std::move(*loaded);
    } catch (const JsonError& error) {
        throw AssetError(file.string() + ": " + error.what());
    }
}

std::vector<ShopFeed::Offer> ShopFeed::Current(UtcTime now) const {
    const std::lock_guard lock(mutex);
    std::vector<Offer> current;
    std::ranges::copy_if(offers, std::back_inserter(current), [&](const Offer& offer) {
        return offer.PublishedUtc <= now && now < offer.Item.ExpirationUtc.value_or(UtcTime::max());
    });
    return current;
}
