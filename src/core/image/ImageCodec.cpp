/*
 * Decodes and encodes picture files, WebP through libwebp and the others through `PngFile` and
 * `JpegFile`. The overloads without a size pass `MaxSide` on as the limit. A WebP header is
 * checked before memory is taken for the pixels. A failed WebP decode gives nothing, while a
 * failed WebP encode throws.
 */
#include "core/image/ImageCodec.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <stdexcept>

#include "core/ScopeExit.h"
#include "core/image/JpegFile.h"
#include "core/image/PngFile.h"

namespace {

const uint8_t* DataOf(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

}  // namespace

bool ImageCodec::IsAcceptable(Size size) {
    // `Holds` alone would accept a zero or negative side.
    return size.width > 0 && size.height > 0 && Size{MaxSide, MaxSide}.Holds(size);
}

std::optional<ImageCodec::Size> ImageCodec::WebPSize(std::string_view bytes) {
    Size size;
    if (!WebPGetInfo(DataOf(bytes), bytes.size(), &size.width, &size.height)) return std::nullopt;
    // This is the size as the header states it, even one that `IsAcceptable` refuses.
    return size;
}

std::optional<Bitmap> ImageCodec::DecodeWebP(std::string_view bytes) {
    return DecodeWebP(bytes, {MaxSide, MaxSide});
}

std::optional<Bitmap> ImageCodec::DecodeWebP(std::string_view bytes, Size largest) {
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(DataOf(bytes), bytes.size(), &features) != VP8_STATUS_OK || features.has_animation)
        return std::nullopt;
    const Size size{features.width, features.height};
    // Both checks are needed: with a `largest` of 5000 by 5000, a picture 4500 wide is still
    // refused by `MaxSide`.
    if (!IsAcceptable(size) || !largest.Holds(size)) return std::nullopt;
    Bitmap bitmap(size.width, size.height);
    // Writes straight into the bitmap's memory, four bytes per pixel. A failed decode may have
    // filled some rows, so the bitmap is then dropped.
    const bool decoded = WebPDecodeRGBAInto(DataOf(bytes), bytes.size(), bitmap.Bytes(), bitmap.Pixels().size_bytes(),
                                            bitmap.RowBytes());
    return decoded ? std::optional(std::move(bitmap)) : std::nullopt;
}

std::optional<Bitmap> ImageCodec::DecodePngOrJpeg(std::string_view bytes) {
    return DecodePngOrJpeg(bytes, {MaxSide, MaxSide});
}

std::optional<Bitmap> ImageCodec::DecodePngOrJpeg(std::string_view bytes, Size largest) {
    // The leading bytes decide the format, and no file name is needed.
    if (bytes.starts_with(PngFile::Signature)) return PngFile::Decode(bytes, largest);
    if (bytes.starts_with(JpegFile::Signature)) return JpegFile::Decode(bytes, largest);
    return std::nullopt;
}

std::optional<Bitmap> ImageCodec::Decode(std::string_view bytes) {
    return Decode(bytes, {MaxSide, MaxSide});
}

std::optional<Bitmap> ImageCodec::Decode(std::string_view bytes, Size largest) {
    // PNG and JPEG bytes give nothing here and go on to the signature checks.
    if (auto bitmap = DecodeWebP(bytes, largest)) return bitmap;
    return DecodePngOrJpeg(bytes, largest);
}

std::string ImageCodec::EncodeWebP(const Bitmap& bitmap, float quality) {
    uint8_t* file = nullptr;
    // Set up before the encoding, so the buffer is freed also when something below throws. It
    // captures `file` by reference because the encoder sets the pointer later; freeing null does
    // nothing.
    const ScopeExit release([&file] { WebPFree(file); });
    const size_t size =
        WebPEncodeRGBA(bitmap.Bytes(), bitmap.Width(), bitmap.Height(), bitmap.RowBytes(), quality, &file);
    if (size == 0) throw std::runtime_error("The picture could not be encoded as WebP");
    // The string copies the bytes before `release` frees them.
    return {reinterpret_cast<const char*>(file), size};
}

std::string ImageCodec::EncodePng(const Bitmap& bitmap) {
    return PngFile::Encode(bitmap);
}
