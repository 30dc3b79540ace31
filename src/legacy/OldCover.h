#pragma once

#include "core/image/Bitmap.h"

/// The middle of the picture, cut to the shape of the new size and scaled to it.
Bitmap ResizeTexture(const Bitmap& source, int width, int height);
