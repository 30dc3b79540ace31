#pragma once

#include <string>
#include <string_view>

/// The chunks of a PNG file that its picture is made of. Everything else that a file may carry (texts, compressed
/// or not, colour profiles, camera data, chunks of other programs) is left out before the file is decoded: the game
/// shows none of it, and a decoder that reads such chunks inflates and keeps them. A picture from an image library
/// with kilobytes of compressed metadata then shows like any other, and none of that metadata costs memory.
namespace PngPictureChunks {

/// `file` without the chunks that its picture does not need, each kept one unchanged with its checksum. From the
/// first chunk that runs past the end, or after the end chunk, the bytes are kept as they are, for the decoder to
/// judge. The signature is not checked.
std::string Keep(std::string_view file);

}  // namespace PngPictureChunks
