#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/image/Bitmap.h"

/// Picture files as bytes. Any thread may call these. A decode of broken or oversized input gives nothing.
namespace ImageCodec {

/// A file's header decides how much memory its picture takes, and files come from strangers.
constexpr int MaxSide = 4096;

/// The WebP quality of map covers.
constexpr float CoverQuality = 75;

/// A picture's width and height in pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool Holds(const Size& other) const { return other.width <= width && other.height <= height; }
    bool operator==(const Size&) const = default;
};

/// Whether a picture of this size may be decoded at all: it has pixels and is within `MaxSide` a side.
bool IsAcceptable(Size size);

/// The size that a WebP file's header gives, read without decoding it; nothing when the bytes are no WebP file.
std::optional<Size> WebPSize(std::string_view bytes);

std::optional<Bitmap> DecodeWebP(std::string_view bytes);
/// Only one still picture that fits within `largest`: a file of a few hundred bytes may say that it holds 4096 by 4096,
/// and an animation is no picture that a cover or a thumbnail can show.
std::optional<Bitmap> DecodeWebP(std::string_view bytes, Size largest);
/// PNG and JPEG through their reference decoders, which read no more of the file than the picture's rows.
std::optional<Bitmap> DecodePngOrJpeg(std::string_view bytes);
std::optional<Bitmap> DecodePngOrJpeg(std::string_view bytes, Size largest);
/// Whichever of the three formats it is.
std::optional<Bitmap> Decode(std::string_view bytes);
std::optional<Bitmap> Decode(std::string_view bytes, Size largest);

/// The encoders throw `std::runtime_error`, for one when the picture is empty.
std::string EncodeWebP(const Bitmap& bitmap, float quality = CoverQuality);
std::string EncodePng(const Bitmap& bitmap);

}  // namespace ImageCodec
