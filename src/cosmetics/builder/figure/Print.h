#pragma once

#include "core/image/Bitmap.h"
#include "core/json/ContentNode.h"

/// Paints a picture for a leotard from a list of shapes, each over those before it, on a clear ground:
///
///     {"rect": [left, bottom, right, top], "color": "#D52B1E"}
///     {"oval": [x, y, half width, half height], ...}
///     {"polygon": [[x, y], ...], ...}
///
/// x runs from 0 to 1 around the body as one sees it from outside: 0.25 is its right side and 0.5 the chest.
/// y runs from 0 at the bottom of the loft to 1 at its top. `"mirror": true` repeats a shape on the other side.
Bitmap PaintPrint(const ContentNode& shapes);
