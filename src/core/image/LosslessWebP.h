#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// What the lossless parts of a WebP file (a lossless picture, or the alpha plane of a lossy one) make the decoder set
/// up before it reads a pixel. A lossless picture may switch its prefix codes from block to block, down to blocks of
/// 4 by 4 pixels, and the decoder builds the tables of each group of codes that a block names, whose alphabets a
/// colour cache widens by up to 2048 symbols: a valid cover of 60 KB can so take 80 MiB and a hundred times as long
/// as a cover that the game makes. How many groups there are stands in a small picture within the stream, after the
/// transforms' own small pictures; this reads only the headers and skips over those pictures, so it costs a fraction
/// of a decode and builds no table.
namespace LosslessWebP {

/// The symbols of all the prefix codes that the file's lossless parts may set up, at most: for each part, the blocks
/// that its block size gives times the symbols of one group. Zero for a lossy picture without an alpha plane that is
/// compressed. Nothing when a lossless part cannot be read, or is larger than `ImageCodec::MaxSide` a side.
std::optional<int64_t> CodeSymbols(std::string_view file);

/// The same for one lossless bitstream, as a "VP8L" chunk holds it.
std::optional<int64_t> BitstreamCodeSymbols(std::string_view bitstream);

}  // namespace LosslessWebP
