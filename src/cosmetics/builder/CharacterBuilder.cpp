/*
 * Dresses a figure by looking up the chosen item of each category, instantiating its part and
 * handing the attribute values to the appliers on that part. The skin tone takes a path of its
 * own: it is worked out once from the head and then applied to every part, so that the skin
 * matches all over. Other values are resolved for each applier from the choice or the item's
 * default, and a country is turned into the name of an image on the way. The bones are bound last.
 */
#include "cosmetics/builder/CharacterBuilder.h"

#include "core/Lookup.h"
#include "cosmetics/builder/CosmeticAttributeApplier.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using Key = CosmeticAttributeKey;

/// What a selection wears in one category.
struct Worn {
    // Neither member owns its data: the item is a reference and the values are a view of the
    // selection, which must stay alive and unchanged while this is in use.
    const CosmeticItem& item;
    CharacterBuilder::Values values;
};

Worn WornIn(CharacterCategory category, const CharacterSelection& selection, const CharacterDefinitionSO& definition) {
    const CharacterCategorySelection* entry = selection.FindCategory(category);
    // A category that the selection leaves out wears item 0 with no values, so its attributes fall
    // back to the item's defaults.
    return {definition.GetCategoryDefinitionSO(category).GetCosmeticItem(entry ? entry->selectedIndex : 0),
            entry ? entry->attributes : CharacterBuilder::Values()};
}

}  // namespace

CharacterBuilder::CharacterBuilder()
    : CharacterBuilder(CharacterDefinitionsSO::Read(ContentNode::Load("cosmetics/catalog.json"))) {}

CharacterParts CharacterBuilder::InstantiateCharacter(const CharacterSelection& selection, SceneObject& parent,
                                                      BoneList bones) {
    const CharacterDefinitionSO& definition = catalog.GetDefinitionOrFallback(selection.gender);
    // Needed before the loop, because every category is given it, whatever its place in the order.
    const std::optional<CosmeticAttributeValue> skinTone = GetSkinToneAttribute(selection);
    CharacterParts made;
    for (const CharacterCategory category : AllCharacterCategories) {
        const auto [item, values] = WornIn(category, selection, definition);
        made[category] =
            InstantiateCharacterCategory(item, values, parent, bones, definition.Gender, category, skinTone);
    }
    return made;
}

SceneObject& CharacterBuilder::InstantiateCharacterCategory(
    const CosmeticItem& item, Values values, SceneObject& parent, BoneList bones, Gender gender,
    CharacterCategory category, const std::optional<CosmeticAttributeValue>& headAttribute) {
    SceneObject& part = parts.Instantiate(item.part, parent);
    ApplyAttributesToPart(part, item, values, gender, category);
    // A second pass for the skin alone, with the head's tone as the only value. Without a tone the
    // skin keeps the material that the part was made with.
    if (headAttribute) ApplyAttributesToPart(part, item, {&*headAttribute, 1}, gender, category, Key::SkinTone);
    // A part whose model has no materials comes without a renderer, and has nothing to bind.
    if (auto* renderer = part.Get<SkinnedMeshRenderer>()) renderer->SetBones(bones);
    return part;
}

void CharacterBuilder::ApplyAttributesToPart(SceneObject& part, const CosmeticItem& item, Values values, Gender gender,
                                             CharacterCategory category, std::optional<Key> specificKey) const {
    part.ForEachInChildren<CosmeticAttributeApplier>([&](CosmeticAttributeApplier& applier) {
        if (specificKey ? applier.key != *specificKey : applier.key == Key::SkinTone) return;
        applier.Apply(
            TransformAttributeValue(ResolveAttributeValue(applier.key, values, item), applier.key, gender, category));
    });
}

CosmeticAttributeValue CharacterBuilder::ResolveAttributeValue(Key key, Values values, const CosmeticItem& item) {
    const CosmeticAttributeValue* chosen = FindBy(values, &CosmeticAttributeValue::key, key);
    // An empty choice counts as none, so it gives way to the item's default and does not blank the
    // attribute.
    if (chosen && !chosen->IsEmpty()) return *chosen;
    const CosmeticAttributeDefinition* definition = FindBy(item.attributes, &CosmeticAttributeDefinition::key, key);
    return definition ? definition->GetDefaultValue() : CosmeticAttributeValue();
}

CosmeticAttributeValue CharacterBuilder::TransformAttributeValue(const CosmeticAttributeValue& value, Key key,
                                                                 Gender gender, CharacterCategory category) const {
    // The choice of a country holds its key, while the applier needs the name of an image. Other
    // keys pass unchanged.
    return key == Key::CountryTexture ? GetCountrySprite(value, gender, category) : value;
}

CosmeticAttributeValue CharacterBuilder::GetCountrySprite(const CosmeticAttributeValue& value, Gender gender,
                                                          CharacterCategory category) const {
    const auto* country =
        FindBy(catalog.countryTextures, &CountryTextureSO::CountryKey, value.stringValue.value_or(""));
    const std::optional<std::string> image = country ? country->GetTexture(gender, category) : std::nullopt;
    // For an unknown country, or one with no image for this gender and category, the value goes on
    // as it came. Unless it is a `Sprite` that names an image, SpriteApplier then shows black.
    if (!image) return value;
    // The type must be `Sprite`, or the applier would pass over the name.
    return {.key = Key::CountryTexture, .type = CosmeticAttributeType::Sprite, .spriteValue = *image};
}

std::optional<CosmeticAttributeValue> CharacterBuilder::GetSkinToneAttribute(const CharacterSelection& selection) {
    const auto [head, values] =
        WornIn(CharacterCategory::HEAD, selection, catalog.GetDefinitionOrFallback(selection.gender));
    // The head's own list decides whether there is a tone to choose; if so, the chosen one or the
    // default is taken.
    if (FindBy(head.attributes, &CosmeticAttributeDefinition::key, Key::SkinTone)) {
        return ResolveAttributeValue(Key::SkinTone, values, head);
    }
    // The first material of the head stands for its skin, so a head with several must have the
    // skin first. Its name is what SkinToneApplier looks up to put the same material on the other
    // parts.
    if (const auto& materials = parts.ModelOf(head.part).materials; !materials.empty()) {
        return {
            {.key = Key::SkinTone, .type = CosmeticAttributeType::Material, .materialValue = materials.front()->name}};
    }
    // Reached by a head with neither a tone nor materials. With no entry for the head there is no
    // tone at all; with one, a stored tone still counts, and without that the value is empty.
    if (!selection.FindCategory(CharacterCategory::HEAD)) return std::nullopt;
    return ResolveAttributeValue(Key::SkinTone, values, head);
}
