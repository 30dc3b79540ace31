#pragma once

#include "cosmetics/colors/ColorPickerController.h"
#include "cosmetics/colors/GradientSlider.h"
#include "engine/ui/widgets/Widget.h"

// Both stretch across a column. Their controls are named "ColorArea", "ColorSlider" and "ResetColor".

/// The square area with the preview and the reset button beside it, and the blue slider below.
Widget<ColorPickerController> AddColorPicker(SceneObject& parent, float areaSide = 320);

/// One row: the preview, the slider and the reset button.
Widget<GradientSlider> AddGradientSlider(SceneObject& parent);
