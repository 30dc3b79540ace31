#pragma once

#include "cosmetics/model/SerializableColor.h"

/// Keeps a garment's colour away from the skin, so that the figure never looks undressed.
namespace SkinToneProximity {
/// Whether the colour lies within `threshold` of the line from the darkest to the lightest skin tone, in RGB with
/// each channel from 0 to 1; alpha does not count. A line of no length refuses nothing.
bool IsTooClose(const SerializableColor& color, const SerializableColor& darkestSkinTone,
                const SerializableColor& lightestSkinTone, float threshold);
}  // namespace SkinToneProximity
