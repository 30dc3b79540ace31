#include "cosmetics/model/CosmeticTransfer.h"

#include "core/net/MessageExtensions.h"

using namespace MessageExtensions;

namespace VelmoraShared::DTOs {

void CosmeticAttributeValue::Serialize(Message& message) const {
    message.AddUShort(static_cast<uint16_t>(Key)).AddByte(static_cast<uint8_t>(Type));
    // The type written above tells the reader which value follows, so a value must follow even if
    // the optional is empty. An Int attribute without a value is therefore sent as 0 and arrives
    // as 0, not as absent. For Material and Sprite nothing follows the key and type.
    if (Type == CosmeticAttributeType::Int) message.AddInt(IntValue.value_or(0));
    if (Type == CosmeticAttributeType::Float) message.AddFloat(FloatValue.value_or(0));
    if (Type == CosmeticAttributeType::String) message.AddString(StringValue.value_or(""));
    if (Type == CosmeticAttributeType::Color) message.AddString(ColorValue.value_or(""));
}

void CosmeticAttributeValue::Deserialize(Message& message) {
    Key = static_cast<CosmeticAttributeKey>(message.GetUShort());
    Type = static_cast<CosmeticAttributeType>(message.GetByte());
    // Just the field that matches the type is assigned and the others keep what they held, so this
    // expects a newly made object.
    if (Type == CosmeticAttributeType::Int) IntValue = message.GetInt();
    if (Type == CosmeticAttributeType::Float) FloatValue = message.GetFloat();
    if (Type == CosmeticAttributeType::String) StringValue = message.GetString();
    if (Type == CosmeticAttributeType::Color) ColorValue = message.GetString();
}

void CharacterCategorySelection::Serialize(Message& message) const {
    // The inner calls finish before the list is added, so category and index come first in the
    // message, as Deserialize reads them.
    AddFramedSerializables(message.AddByte(static_cast<uint8_t>(Category)).AddInt(SelectedIndex), Attributes);
}

void CharacterCategorySelection::Deserialize(Message& message) {
    Category = static_cast<CharacterCategory>(message.GetByte());
    SelectedIndex = message.GetInt();
    Attributes = GetFramedSerializableList<CosmeticAttributeValue>(message);
}

void CharacterSelection::Serialize(Message& message) const {
    AddFramedSerializables(message.AddByte(static_cast<uint8_t>(Gender)), CategorySelections);
}

void CharacterSelection::Deserialize(Message& message) {
    // The leading colons are needed because the member Gender hides the enum of the same name
    // inside this class.
    Gender = static_cast<::Gender>(message.GetByte());
    CategorySelections = GetFramedSerializableList<CharacterCategorySelection>(message);
}

}  // namespace VelmoraShared::DTOs

namespace PlayerDataDtoMapper {

DTOs::CosmeticAttributeValue ToDto(const CosmeticAttributeValue& value) {
    // The values are matched by position, so this depends on the order of the fields in the
    // transfer type. The colour is left out here since it must first become a string.
    DTOs::CosmeticAttributeValue result{value.key, value.type, value.intValue, value.floatValue, value.stringValue};
    if (value.colorValue) result.ColorValue = value.colorValue->ToHexString();
    return result;
}

DTOs::CharacterSelection ToDto(const CharacterSelection& selection) {
    DTOs::CharacterSelection result{selection.gender};
    // The binding names each member of the entry in order. A new member stops this from compiling
    // until it is handled here.
    for (const auto& [category, index, values] : selection.categorySelections) {
        // The reference stays valid through the inner loop, which adds to the entry's own list and
        // not to the list that holds the entry.
        auto& entry = result.CategorySelections.emplace_back(category, index);
        for (const auto& value : values) entry.Attributes.push_back(ToDto(value));
    }
    return result;
}

DTOs::CosmeticInventories ToDto(const CosmeticInventories& owned) {
    DTOs::CosmeticInventories result;
    for (const auto& [gender, categories] : owned.inventories) {
        auto& inventory = result.Inventories.emplace_back(gender);
        // The indices are copied as a whole, which keeps their order of unlocking.
        for (const auto& [category, items] : categories) inventory.CategoryInventories.push_back({category, items});
    }
    return result;
}

CosmeticAttributeValue ToDomain(const DTOs::CosmeticAttributeValue& value) {
    // Also matched by position. The material and sprite names have no counterpart in the transfer
    // form and stay empty.
    return {value.Key,        value.Type,        value.IntValue,
            value.FloatValue, value.StringValue, SerializableColor::Parse(value.ColorValue.value_or(""))};
}

CharacterSelection ToDomain(const DTOs::CharacterSelection& selection) {
    CharacterSelection result{selection.Gender};
    // Entries keep their order, and repeated categories are not merged, so FindCategory picks the
    // same entry on both sides.
    for (const auto& [category, index, values] : selection.CategorySelections) {
        auto& entry = result.categorySelections.emplace_back(category, index);
        for (const auto& value : values) entry.attributes.push_back(ToDomain(value));
    }
    return result;
}

// The exact reverse of the conversion to the transfer form. Indices are not compared with the
// catalogue here, so an index without an item passes through unchanged.
CosmeticInventories ToDomain(const DTOs::CosmeticInventories& owned) {
    CosmeticInventories result;
    for (const auto& [gender, categories] : owned.Inventories) {
        auto& inventory = result.inventories.emplace_back(gender);
        for (const auto& [category, items] : categories) inventory.categoryInventories.push_back({category, items});
    }
    return result;
}

}  // namespace PlayerDataDtoMapper
