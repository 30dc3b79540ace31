#pragma once

#include <string_view>

#include "cosmetics/model/CosmeticKinds.h"
#include "engine/ui/Widgets.h"

/// The parts of a wardrobe button as `WardrobeView::makeButton` makes them: a picture ("ItemIcon"), a lock badge
/// ("ItemLock") and a symbol of the icon font ("ItemGlyph") that stands in for a missing picture.
namespace WardrobeButtonParts {

UiImage& IconOf(Button& button);
SceneObject& LockOf(Button& button);
/// Shows a symbol in place of the picture, or with an empty name the picture again.
void SetGlyph(Button& button, std::string_view glyph);
void Tint(Button& button, const Color& color);

/// The symbols of the attribute buttons, and of a tab whose item has no picture.
std::string_view GlyphOf(CosmeticAttributeKey key);
std::string_view GlyphOf(CharacterCategory category);

}  // namespace WardrobeButtonParts
