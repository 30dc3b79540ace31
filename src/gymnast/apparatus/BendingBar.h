#pragma once

#include "engine/objects/SceneObject.h"

/// A bar that gives under the gymnast: a body on a spring joint, under a parent tagged "BarPhysics".
namespace BendingBar {

bool IsBending(const SceneObject& bar);

/// Sets how far the bar gives: 0 not at all, 1 as usual, 2 four times as far. The value comes from a map file, so
/// it is held within that range, and counts as 1 when it is not finite.
void SetBarBend(SceneObject& bar, float barTensionMultiplier);

/// Where the bar lies unloaded.
Vector3 RestPosition(const SceneObject& bar);

/// Tells the bar's shader where its ends stay while its middle moves, and returns that place.
Vector3 ShowRestPosition(SceneObject& bar);

/// Puts the bar there and stills it.
void ResetToRest(SceneObject& bar);

}  // namespace BendingBar
