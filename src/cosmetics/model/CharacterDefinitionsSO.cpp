/*
 * Answers lookups in the cosmetic catalogue by searching its lists from the front, so the first
 * match wins. The lookups differ in how they treat a miss: some return null or no value, some fall
 * back to another entry, and some throw std::out_of_range. Callers that must know whether
 * something really exists need HasItem or GetDefinition, not the ones with a fallback.
 */
#include "cosmetics/model/CharacterDefinitionsSO.h"

#include <stdexcept>

#include "core/Lookup.h"

CosmeticAttributeValue CosmeticAttributeDefinition::GetDefaultValue() const {
    switch (type) {
        // Setting the matching optional even for a default of 0 keeps the result distinct from the
        // empty value, whose optionals hold nothing.
        case CosmeticAttributeType::Int: return {.key = key, .type = type, .intValue = defaultInt};
        case CosmeticAttributeType::Float: return {.key = key, .type = type, .floatValue = defaultFloat};
        case CosmeticAttributeType::String: return {.key = key, .type = type, .stringValue = defaultString};
        case CosmeticAttributeType::Color: return {.key = key, .type = type, .colorValue = defaultColor};
        default: throw std::out_of_range("An attribute of this type has no default value");
    }
}

const CosmeticItem& CategoryDefinitionSO::GetCosmeticItem(int index) const {
    const CosmeticItem* item = FindBy(items, &CosmeticItem::index, index);
    // With items 1 and 2, index 7 gives item 1. An empty list would make at(0) throw.
    return item ? *item : items.at(0);
}

const CategoryDefinitionSO& CharacterDefinitionSO::GetCategoryDefinitionSO(CharacterCategory category) const {
    if (const auto* definition = FindBy(categories, &CategoryDefinitionSO::Category, category)) return *definition;
    throw std::out_of_range("The cosmetic catalogue has no such category");
}

std::optional<std::string> CountryTextureSO::GetTexture(Gender gender, CharacterCategory category) const {
    const GenderTextures* textures = FindBy(genderTextures, &GenderTextures::gender, gender);
    // There is no fallback to MALE here: a country without textures for the gender yields no
    // value. The null check also guards the access below.
    if (CountryKey.empty() || !textures || category != CharacterCategory::BODY) return std::nullopt;
    return textures->bodyTexture;
}

const CharacterDefinitionSO* CharacterDefinitionsSO::GetDefinition(Gender gender) const {
    return FindBy(definitions, &CharacterDefinitionSO::Gender, gender);
}

const CharacterDefinitionSO& CharacterDefinitionsSO::GetDefinitionOrFallback(Gender gender) const {
    if (const auto* definition = GetDefinition(gender)) return *definition;
    if (const auto* fallback = GetDefinition(Gender::MALE)) return *fallback;
    throw std::out_of_range("The cosmetic catalogue has no MALE definition");
}

bool CharacterDefinitionsSO::HasItem(Gender gender, CharacterCategory category, int index) const {
    const CharacterDefinitionSO* definition = GetDefinition(gender);
    // A missing gender ends the search at once. In a catalogue with MALE alone this gives false
    // for each FEMALE item, although GetDefinitionOrFallback would still supply a definition.
    const auto* items =
        definition ? FindBy(definition->categories, &CategoryDefinitionSO::Category, category) : nullptr;
    return items && FindBy(items->items, &CosmeticItem::index, index);
}
