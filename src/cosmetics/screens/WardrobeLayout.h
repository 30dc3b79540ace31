#pragma once

#include "cosmetics/screens/CosmeticSelector.h"

/// A panel on the left with the tabs, the grid or an editor, the counts and the buttons; the character stands on
/// the right. It starts hidden.
WardrobeView LayOutWardrobe(SceneObject& canvas);
