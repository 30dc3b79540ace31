#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cosmetics/model/CharacterSelection.h"

class ContentNode;

namespace Velmora::Domain {

/// A choice that an item offers, with its default. Only the default that matches `type` is used.
struct CosmeticAttributeDefinition {
    CosmeticAttributeKey key = CosmeticAttributeKey::SkinTone;
    CosmeticAttributeType type = CosmeticAttributeType::Int;
    int defaultInt = 0;
    float defaultFloat = 0;
    std::string defaultString;
    SerializableColor defaultColor;

    /// Throws `std::out_of_range` for the types `Material` and `Sprite`, which the catalogue never holds.
    CosmeticAttributeValue GetDefaultValue() const;
};

struct CosmeticItem {
    /// Names the item within its gender and category, in selections, inventories and shop offers.
    int index = 0;
    std::string part;  ///< The name of the template that the character builder makes it from.
    std::string icon;
    PriceType priceType = PriceType::Money;
    int price = 0;
    bool unlockedByDefault = false;
    bool isHidden = false;  ///< The wardrobe lists it only once it is owned.
    std::vector<CosmeticAttributeDefinition> attributes;
};

struct CategoryDefinitionSO {
    CharacterCategory Category = CharacterCategory::HAT;
    std::vector<CosmeticItem> items;  ///< Never empty.

    /// An unknown index gives the first item.
    const CosmeticItem& GetCosmeticItem(int index) const;
    const std::vector<CosmeticItem>& GetAllItems() const { return items; }
};

/// Everything that one gender can wear.
struct CharacterDefinitionSO {
    Domain::Gender Gender = Domain::Gender::MALE;
    std::vector<CategoryDefinitionSO> categories;

    /// Throws `std::out_of_range` for a number that is no category.
    const CategoryDefinitionSO& GetCategoryDefinitionSO(CharacterCategory category) const;
    const std::vector<CategoryDefinitionSO>& GetAllCategoryDefinitions() const { return categories; }
};

/// A country's colours on the leotard.
struct CountryTextureSO {
    struct GenderTextures {
        Gender gender = Gender::MALE;
        std::string bodyTexture;  ///< The name of an image.
    };

    std::string CountryKey;
    std::vector<GenderTextures> genderTextures;

    /// Only `BODY` has one.
    std::optional<std::string> GetTexture(Gender gender, CharacterCategory category) const;
};

/// The cosmetic catalogue. It always has a `MALE` definition, and every definition has all six categories.
struct CharacterDefinitionsSO {
    std::vector<CharacterDefinitionSO> definitions;
    std::vector<CountryTextureSO> countryTextures;

    /// Reads and checks a catalogue of this form, in which an item needs only its index and its part:
    ///
    ///     {"definitions": {"MALE": {"HAT": [{"index": 1, "part": "cap", "icon": "", "priceType": "Money",
    ///                                        "price": 40, "unlockedByDefault": false, "isHidden": false,
    ///                                        "attributes": [{"key": "MainColor", "type": "Color",
    ///                                                        "default": "#D03030"}]}], "HEAD": ...}},
    ///      "countryTextures": [{"key": "FRA", "bodyTextures": {"MALE": "fra", "FEMALE": "fra"}}]}
    static CharacterDefinitionsSO Read(const ContentNode& root);

    /// Null when the catalogue lacks the gender.
    const CharacterDefinitionSO* GetDefinition(Gender gender) const;
    /// A gender that the catalogue lacks gets the `MALE` definition.
    const CharacterDefinitionSO& GetDefinitionOrFallback(Gender gender) const;
    /// Whether an item of that index exists for the gender in the category, with no fallback.
    bool HasItem(Gender gender, CharacterCategory category, int index) const;
    const std::vector<CountryTextureSO>& GetAllCountryTextures() const { return countryTextures; }
};

}  // namespace Velmora::Domain

using Velmora::Domain::CategoryDefinitionSO;
using Velmora::Domain::CharacterDefinitionSO;
using Velmora::Domain::CharacterDefinitionsSO;
using Velmora::Domain::CosmeticAttributeDefinition;
using Velmora::Domain::CosmeticItem;
using Velmora::Domain::CountryTextureSO;
