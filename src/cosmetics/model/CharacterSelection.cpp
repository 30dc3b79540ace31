/*
 * Writes a character selection to a message and reads it back, going from the selection to its
 * categories and on to their attributes. Each Deserialize has to read the same fields in the same
 * order as its Serialize writes them. Single attributes take a detour through their transfer form,
 * which leaves one place to define their layout.
 */
#include "cosmetics/model/CharacterSelection.h"

#include "core/Lookup.h"
#include "core/net/MessageExtensions.h"
#include "cosmetics/model/CosmeticTransfer.h"

using namespace MessageExtensions;

void CosmeticAttributeValue::Serialize(Message& message) const {
    PlayerDataDtoMapper::ToDto(*this).Serialize(message);
}

void CosmeticAttributeValue::Deserialize(Message& message) {
    // Reading into a fresh transfer object and then replacing the whole value clears whatever this
    // one held before, including the material and sprite names.
    VelmoraShared::DTOs::CosmeticAttributeValue transfer;
    transfer.Deserialize(message);
    *this = PlayerDataDtoMapper::ToDomain(transfer);
}

CosmeticAttributeValue CharacterCategorySelection::GetAttribute(CosmeticAttributeKey key) const {
    const CosmeticAttributeValue* value = FindBy(attributes, &CosmeticAttributeValue::key, key);
    // The empty value carries the key SkinTone whatever key was asked for, so callers should test
    // IsEmpty and not compare keys.
    return value ? *value : CosmeticAttributeValue();
}

void CharacterCategorySelection::Serialize(Message& message) const {
    message.AddByte(static_cast<uint8_t>(category)).AddInt(selectedIndex);
    AddSerializables(message, attributes, true);
}

void CharacterCategorySelection::Deserialize(Message& message) {
    category = static_cast<CharacterCategory>(message.GetByte());
    selectedIndex = message.GetInt();
    attributes = GetSerializableList<CosmeticAttributeValue>(message);
}

const CharacterCategorySelection* CharacterSelection::FindCategory(CharacterCategory category) const {
    return FindBy(categorySelections, &CharacterCategorySelection::category, category);
}

void CharacterSelection::Serialize(Message& message) const {
    // The enum is 32 bits wide in memory, but its values 0 and 1 fit the single byte that
    // Deserialize expects.
    message.AddByte(static_cast<uint8_t>(gender));
    AddSerializables(message, categorySelections, true);
}

void CharacterSelection::Deserialize(Message& message) {
    gender = static_cast<Gender>(message.GetByte());
    categorySelections = GetSerializableList<CharacterCategorySelection>(message);
}
