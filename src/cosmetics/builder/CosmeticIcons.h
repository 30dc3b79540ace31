#pragma once

#include <map>
#include <memory>
#include <string>

#include "cosmetics/model/CharacterDefinitionsSO.h"
#include "engine/render/gl/Texture.h"

/// The wardrobe's pictures: small squares with a clear ground, which make-icons renders from the items themselves
/// into assets/cosmetics/icons. Each is read at its first request and kept; a missing one throws `AssetError`.
class CosmeticIcons {
public:
    /// Null for an item that has no icon, such as a bare head.
    std::shared_ptr<Texture> OfItem(const CosmeticItem& item);
    /// A leotard in the country's print.
    std::shared_ptr<Texture> OfCountry(Gender gender, std::string_view countryKey);
    std::shared_ptr<Texture> OfGender(Gender gender);

    // The names of the icons that belong to no item.
    static std::string NameOf(Gender gender);
    static std::string NameOf(Gender gender, std::string_view countryKey);

    /// Relative to assets/.
    static std::string FileOf(std::string_view name);

private:
    std::shared_ptr<Texture> Load(const std::string& name);

    std::map<std::string, std::shared_ptr<Texture>> textures;
};
