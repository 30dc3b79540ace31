#pragma once

#include <optional>
#include <string_view>

#include "core/image/ImageCodec.h"

/// JPEG files, through libjpeg-turbo.
namespace JpegFile {

constexpr std::string_view Signature = "\xFF\xD8\xFF";

/// Only a picture within `largest`; nothing when the bytes are no JPEG file, broken, or larger. A progressive file
/// may have at most `MaxScans` scans: each one passes over the whole picture, and a file of a megabyte can hold
/// thousands of them.
std::optional<Bitmap> Decode(std::string_view bytes, ImageCodec::Size largest);

/// More than any encoder writes: a progressive picture in colour usually has ten.
constexpr int MaxScans = 100;

}  // namespace JpegFile
