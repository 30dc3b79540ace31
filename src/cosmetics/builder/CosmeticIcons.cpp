/*
 * Turns an item, a country or a gender into the name of an icon, and loads that icon through one
 * cache that all three share.
 */
#include "cosmetics/builder/CosmeticIcons.h"

#include <fmt/format.h>

#include "core/Assets.h"
#include "core/image/ImageCodec.h"

std::shared_ptr<Texture> CosmeticIcons::OfItem(const CosmeticItem& item) {
    return item.icon.empty() ? nullptr : Load(item.icon);
}

std::shared_ptr<Texture> CosmeticIcons::OfCountry(Gender gender, std::string_view countryKey) {
    return Load(NameOf(gender, countryKey));
}

std::shared_ptr<Texture> CosmeticIcons::OfGender(Gender gender) {
    return Load(NameOf(gender));
}

std::string CosmeticIcons::NameOf(Gender gender) {
    return gender == Gender::FEMALE ? "female" : "male";
}

std::string CosmeticIcons::NameOf(Gender gender, std::string_view countryKey) {
    // For a woman and the key "xx" this is "female-xx", read from cosmetics/icons/female-xx.webp.
    return fmt::format("{}-{}", NameOf(gender), countryKey);
}

std::string CosmeticIcons::FileOf(std::string_view name) {
    return fmt::format("cosmetics/icons/{}.webp", name);
}

std::shared_ptr<Texture> CosmeticIcons::Load(const std::string& name) {
    // Adds an empty entry for a new name. If reading or decoding throws, the entry stays empty and
    // the next request tries again.
    std::shared_ptr<Texture>& texture = textures[name];
    if (texture) return texture;
    std::optional<Bitmap> picture = ImageCodec::DecodeWebP(Assets::Read(FileOf(name)));
    if (!picture) throw AssetError(fmt::format("assets/{}: not a WebP picture", FileOf(name)));
    // Assigns through the reference, which puts the texture into the cache.
    return texture = std::make_shared<Texture>(std::move(*picture), TextureOptions{.mipmaps = true});
}
