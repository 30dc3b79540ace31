#pragma once

#include "cosmetics/model/CharacterSelection.h"
#include "cosmetics/model/CosmeticInventories.h"

// The cosmetic records as the servers see them: JSON in the player-data sync, and the selection framed in rooms.
namespace VelmoraShared::DTOs {

struct CosmeticAttributeValue {
    CosmeticAttributeKey Key = CosmeticAttributeKey::SkinTone;
    CosmeticAttributeType Type = CosmeticAttributeType::Int;
    std::optional<int> IntValue;
    std::optional<float> FloatValue;
    std::optional<std::string> StringValue;
    std::optional<std::string> ColorValue;  ///< "#RRGGBBAA"
    RECORD_FIELDS(Key, Type, IntValue, FloatValue, StringValue, ColorValue)

    /// Only the field that matches `Type` travels; when it is unset, it arrives as zero or the empty text.
    void Serialize(Message& message) const;
    void Deserialize(Message& message);
};

struct CharacterCategorySelection {
    CharacterCategory Category = CharacterCategory::HAT;
    int SelectedIndex = 0;
    std::vector<CosmeticAttributeValue> Attributes;
    RECORD_FIELDS(Category, SelectedIndex, Attributes)

    void Serialize(Message& message) const;
    void Deserialize(Message& message);
};

struct CharacterSelection {
    ::Gender Gender = ::Gender::MALE;
    std::vector<CharacterCategorySelection> CategorySelections;
    RECORD_FIELDS(Gender, CategorySelections)

    void Serialize(Message& message) const;
    void Deserialize(Message& message);
};

struct CosmeticCategoryInventory {
    CharacterCategory Category = CharacterCategory::HAT;
    std::vector<int> UnlockedItemIndices;
    RECORD_FIELDS(Category, UnlockedItemIndices)
};

struct CosmeticInventory {
    ::Gender Gender = ::Gender::MALE;
    std::vector<CosmeticCategoryInventory> CategoryInventories;
    RECORD_FIELDS(Gender, CategoryInventories)
};

struct CosmeticInventories {
    std::vector<CosmeticInventory> Inventories;
    RECORD_FIELDS(Inventories)
};

}  // namespace VelmoraShared::DTOs

/// Between the game's cosmetic records and their transfer forms. A text that is no colour becomes no colour.
namespace PlayerDataDtoMapper {

namespace DTOs = VelmoraShared::DTOs;

DTOs::CosmeticAttributeValue ToDto(const CosmeticAttributeValue& value);
DTOs::CharacterSelection ToDto(const CharacterSelection& selection);
DTOs::CosmeticInventories ToDto(const CosmeticInventories& owned);

CosmeticAttributeValue ToDomain(const DTOs::CosmeticAttributeValue& value);
CharacterSelection ToDomain(const DTOs::CharacterSelection& selection);
CosmeticInventories ToDomain(const DTOs::CosmeticInventories& owned);

}  // namespace PlayerDataDtoMapper
