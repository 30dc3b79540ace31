#pragma once

#include "core/image/Bitmap.h"

/// The smallest square around what a photograph with a clear black ground shows, shrunk to that many pixels a side.
/// What runs out of the photograph fades away instead of ending in a straight cut.
Bitmap CutOut(const Bitmap& photograph, int side);
