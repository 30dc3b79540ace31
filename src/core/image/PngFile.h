#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/image/ImageCodec.h"

/// PNG files, through libspng. The decoder stops at the picture's last row: a file of a megabyte can carry a stream
/// that inflates to gigabytes after the rows that its header announces, and nothing of that is ever inflated.
namespace PngFile {

constexpr std::string_view Signature = "\x89PNG\r\n\x1A\n";

/// Only a picture within `largest`; nothing when the bytes are no PNG file, broken, or larger.
std::optional<Bitmap> Decode(std::string_view bytes, ImageCodec::Size largest);

/// Throws `std::runtime_error` when the picture is empty or the encoder fails.
std::string Encode(const Bitmap& bitmap);

}  // namespace PngFile
