#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cosmetics/model/CosmeticKinds.h"
#include "cosmetics/model/SerializableColor.h"

namespace Velmora::Domain {

/// One choice about an item, such as its colour. The field that matches `type` carries the value.
struct CosmeticAttributeValue {
    CosmeticAttributeKey key = CosmeticAttributeKey::SkinTone;
    CosmeticAttributeType type = CosmeticAttributeType::Int;
    std::optional<int> intValue;
    std::optional<float> floatValue;
    std::optional<std::string> stringValue;
    std::optional<SerializableColor> colorValue;
    RECORD_FIELDS(key, type, intValue, floatValue, stringValue, colorValue)

    /// Names of a material and of an image. Only the character builder sets them; they are never stored or sent.
    std::string materialValue;
    std::string spriteValue;

    /// The value with every field at its default, which stands for "not found".
    bool IsEmpty() const { return *this == CosmeticAttributeValue(); }

    void Serialize(Message& message) const;
    void Deserialize(Message& message);

    bool operator==(const CosmeticAttributeValue&) const = default;
};

/// The item that is worn in one category.
struct CharacterCategorySelection {
    CharacterCategory category = CharacterCategory::HAT;
    int selectedIndex = 0;  ///< The item's `index`, not its place in a list.
    std::vector<CosmeticAttributeValue> attributes;
    RECORD_FIELDS(category, selectedIndex, attributes)

    /// The first value with the key, or the empty value.
    CosmeticAttributeValue GetAttribute(CosmeticAttributeKey key) const;

    void Serialize(Message& message) const;
    void Deserialize(Message& message);

    bool operator==(const CharacterCategorySelection&) const = default;
};

/// How a player's gymnast looks. Rooms exchange it in its transfer form, which unlike this one frames its entries.
struct CharacterSelection {
    Gender gender = Gender::MALE;
    std::vector<CharacterCategorySelection> categorySelections;
    RECORD_FIELDS(gender, categorySelections)

    /// The first entry of the category, or null.
    const CharacterCategorySelection* FindCategory(CharacterCategory category) const;

    void Serialize(Message& message) const;
    void Deserialize(Message& message);

    bool operator==(const CharacterSelection&) const = default;
};

}  // namespace Velmora::Domain

using Velmora::Domain::CharacterCategorySelection;
using Velmora::Domain::CharacterSelection;
using Velmora::Domain::CosmeticAttributeValue;
