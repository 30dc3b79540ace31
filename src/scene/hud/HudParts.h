#pragma once

#include "scene/holders/LevelAdjustmentsSO.h"
#include "scene/hud/GameHud.h"

/// The pieces that `LayOutGameHud` puts together.
namespace HudParts {

/// From the screen's edge. It is tighter than in the menu, to keep the toolbar above the slider zone.
constexpr float Margin = 20;

TouchControlsView AddTouchControls(SceneObject& canvas, const LevelAdjustmentsSO& adjustments);
AdjustmentsView AddAdjustmentsPanel(SceneObject& owner, Button& open);
FavoriteView AddFavoriteDialog(SceneObject& owner, Button& open);

/// A pill of glass with a row inside.
Widget<UiImage> AddGlassStrip(SceneObject& parent);

}  // namespace HudParts
