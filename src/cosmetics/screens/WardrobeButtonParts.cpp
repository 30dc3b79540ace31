/*
 * Finds the children of a wardrobe button by name and changes its picture, symbol and face colour.
 * IconOf, LockOf and SetGlyph use what Find returns without a check, so they need a button that
 * has these children. Both GlyphOf overloads give names that SetGlyph can show.
 */
#include "cosmetics/screens/WardrobeButtonParts.h"

#include "engine/ui/graphics/UiImage.h"

namespace WardrobeButtonParts {

UiImage& IconOf(Button& button) {
    return *button.Object().Find("ItemIcon")->Get<UiImage>();
}

SceneObject& LockOf(Button& button) {
    return *button.Object().Find("ItemLock");
}

void SetGlyph(Button& button, std::string_view glyph) {
    Label& label = *button.Object().Find("ItemGlyph")->Get<Label>();
    label.SetText(glyph);
    label.Object().SetActive(!glyph.empty());
    if (!glyph.empty()) IconOf(button).SetEnabled(false);
}

void Tint(Button& button, const Color& color) {
    // A button without a face stays as it is.
    if (button.face) button.face->color = color;
}

std::string_view GlyphOf(CosmeticAttributeKey key) {
    switch (key) {
        case CosmeticAttributeKey::SkinTone: return "face";
        case CosmeticAttributeKey::MainColor: return "palette";
        case CosmeticAttributeKey::CountryTexture: return "flag";
        case CosmeticAttributeKey::HairColor: return "brush";
    }
    // A key without a case above ends here, so a new attribute shows this symbol until it gets its
    // own.
    return "tune";
}

std::string_view GlyphOf(CharacterCategory category) {
    switch (category) {
        case CharacterCategory::HAT: return "school";
        case CharacterCategory::HEAD: return "face";
        case CharacterCategory::BODY: return "checkroom";
        case CharacterCategory::LEG: return "directions_walk";
        case CharacterCategory::BACKPACK: return "backpack";
        case CharacterCategory::GRIPS: return "back_hand";
    }
    return "help";
}

}  // namespace WardrobeButtonParts
