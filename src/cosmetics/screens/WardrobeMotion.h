#pragma once

#include "engine/ui/RectTransform.h"

/// The wardrobe's small movements. Each first stops what its object was doing.
namespace WardrobeMotion {

/// A grid button grows in from nothing after `delay` seconds.
void Entrance(SceneObject& object, float delay);
/// A tapped tab, item or attribute button swells by a tenth and returns to the size it had.
void Pulse(SceneObject& object);
/// A part of the screen comes in from `distance` units beside its place (negative from the left) and settles there.
void SlideIn(RectTransform& part, float restX, float distance, float seconds);
/// The buy button twitches to the right and back twice when the player cannot pay, and ends at `restX`.
void RefusedShake(RectTransform& button, float restX);

}  // namespace WardrobeMotion
