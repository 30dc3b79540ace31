#pragma once

#include <string>
#include <vector>

#include "core/image/ImageCodec.h"

/// PNG files built chunk by chunk, for pictures that no encoder writes: a header of 8-bit RGBA of the given size, then
/// whatever pixel data the test gives.
namespace PngBuilder {

/// The file with each of `data` as an IDAT chunk.
std::string Png(ImageCodec::Size header, const std::vector<std::string>& data);

/// `png` with a chunk of `type` and `data` after its header, where image libraries write texts and profiles.
std::string WithChunkAfterHeader(const std::string& png, std::string_view type, std::string_view data);

/// A zlib stream of `text`, as compressed texts carry it.
std::string Compressed(std::string_view text);

/// A zlib stream of `rows`, flushed so that its last row ends where the stream's bytes do, and not ended.
std::string FlushedStream(const std::string& rows);

/// The rows of a transparent black picture, as the pixel data carries them: a filter byte before each.
std::string BlackRows(ImageCodec::Size size);

/// A picture of `header`'s size whose pixel data inflates to `inflatedBytes` zeros, about a thousandth of that in the
/// file: the rows of a transparent black picture, and the rest after them.
std::string InflatingTo(ImageCodec::Size header, size_t inflatedBytes);

}  // namespace PngBuilder
