#pragma once

#include <map>
#include <optional>
#include <span>

#include "cosmetics/builder/PartLibrary.h"
#include "cosmetics/model/CharacterDefinitionsSO.h"

/// The object of each category of a dressed character.
using CharacterParts = std::map<CharacterCategory, Ref<SceneObject>>;

/// Turns a selection into the visible character: one part for each category, coloured as chosen, with the skin that
/// the head decides, and bound to a skeleton. The parts belong to the caller, and must not outlive the builder.
class CharacterBuilder {
public:
    using Values = std::span<const CosmeticAttributeValue>;
    /// As `CharacterSkeleton::GetBonesFromRoot` gives them.
    using BoneList = std::span<SceneObject* const>;

    /// With the catalogue of assets/cosmetics/catalog.json.
    CharacterBuilder();
    explicit CharacterBuilder(CharacterDefinitionsSO catalog) : catalog(std::move(catalog)) {}

    const CharacterDefinitionsSO& Catalog() const { return catalog; }

    CharacterParts InstantiateCharacter(const CharacterSelection& selection, SceneObject& parent, BoneList bones);

    /// `headAttribute` is the head's skin tone; a skin tone among the values is passed over.
    SceneObject& InstantiateCharacterCategory(const CosmeticItem& item, Values values, SceneObject& parent,
                                              BoneList bones, Gender gender, CharacterCategory category,
                                              const std::optional<CosmeticAttributeValue>& headAttribute);

    /// Serves the appliers of `specificKey`, or without one all but those of the skin tone.
    void ApplyAttributesToPart(SceneObject& part, const CosmeticItem& item, Values values, Gender gender,
                               CharacterCategory category, std::optional<CosmeticAttributeKey> specificKey = {}) const;

    /// The chosen value, else the item's default, else the empty value.
    static CosmeticAttributeValue ResolveAttributeValue(CosmeticAttributeKey key, Values values,
                                                        const CosmeticItem& item);

    CosmeticAttributeValue TransformAttributeValue(const CosmeticAttributeValue& value, CosmeticAttributeKey key,
                                                   Gender gender, CharacterCategory category) const;

    /// The image of the country that the value names, or the value itself when there is none.
    CosmeticAttributeValue GetCountrySprite(const CosmeticAttributeValue& value, Gender gender,
                                            CharacterCategory category) const;

    /// A colour, or the head's own material when it has no skin tone to choose.
    std::optional<CosmeticAttributeValue> GetSkinToneAttribute(const CharacterSelection& selection);

private:
    CharacterDefinitionsSO catalog;
    PartLibrary parts;
};
