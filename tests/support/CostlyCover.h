#pragma once

#include <string>

#include "core/image/Bitmap.h"

/// Lossless WebP covers written bit by bit, as no encoder writes them: a valid still picture of a cover's 640 by 360
/// whose every block of `1 << blockBits` pixels a side names a group of prefix codes of its own, under a colour cache
/// of `cacheBits`. Each group holds one colour, so the pixels themselves take no bits and the file is the groups'
/// headers alone; the decoder still builds every group's tables. With blocks of 4 pixels, 14,400 groups.
namespace CostlyCover {

constexpr int Width = 640;
constexpr int Height = 360;

std::string Lossless(int blockBits = 2, int cacheBits = 11);

/// The groups that `Lossless` names, one a block.
int Groups(int blockBits);

/// A picture in colours that no transform predicts, with an alpha that varies.
Bitmap Noise(int width = Width, int height = Height);

/// The picture as libwebp's lossless encoder writes it, as an image tool would, at its slowest `method` (0 to 6), at
/// which it tries the most groups of codes.
std::string ByEncoder(const Bitmap& picture, int method = 6);

}  // namespace CostlyCover
