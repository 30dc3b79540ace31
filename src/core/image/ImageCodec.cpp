#include "core/image/ImageCodec.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <climits>
#include <cstring>
#include <stdexcept>

#include "core/ScopeExit.h"

namespace {

constexpr int Channels = 4;
constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JpegSignature = "\xFF\xD8\xFF";

const uint8_t* DataOf(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

bool IsAcceptable(int width, int height) {
    return width > 0 && height > 0 && width <= ImageCodec::MaxSide && height <= ImageCodec::MaxSide;
}

void Append(void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

}  // namespace

std::optional<ImageCodec::Size> ImageCodec::WebPSize(std::string_view bytes) {
    Size size;
    if (!WebPGetInfo(DataOf(bytes), bytes.size(), &size.width, &size.height)) return std::nullopt;
    return size;
}

std::optional<Bitmap> ImageCodec::DecodeWebP(std::string_view bytes) {
    return DecodeWebP(bytes, {MaxSide, MaxSide});
}

std::optional<Bitmap> ImageCodec::DecodeWebP(std::string_view bytes, Size largest) {
    const std::optional<Size> size = WebPSize(bytes);
    if (!size || !IsAcceptable(size->width, size->height) || !largest.Holds(*size)) return std::nullopt;
    const auto [width, height] = *size;
    Bitmap bitmap(width, height);
    const bool decoded = WebPDecodeRGBAInto(DataOf(bytes), bytes.size(), bitmap.Bytes(), bitmap.Pixels().size_bytes(),
                                            bitmap.RowBytes());
    return decoded ? std::optional(std::move(bitmap)) : std::nullopt;
}

std::optional<Bitmap> ImageCodec::DecodePngOrJpeg(std::string_view bytes) {
    return DecodePngOrJpeg(bytes, {MaxSide, MaxSide});
}

std::optional<Bitmap> ImageCodec::DecodePngOrJpeg(std::string_view bytes, Size largest) {
    // The library reads many more formats, which outside input has no business reaching.
    if (!bytes.starts_with(PngSignature) && !bytes.starts_with(JpegSignature)) return std::nullopt;
    const int size = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
    int width = 0;
    int height = 0;
    if (!stbi_info_from_memory(DataOf(bytes), size, &width, &height, nullptr) || !IsAcceptable(width, height) ||
        !largest.Holds({width, height})) {
        return std::nullopt;
    }
    uint8_t* decoded = stbi_load_from_memory(DataOf(bytes), size, &width, &height, nullptr, Channels);
    if (!decoded) return std::nullopt;
    const ScopeExit release([decoded] { stbi_image_free(decoded); });
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.Bytes(), decoded, bitmap.Pixels().size_bytes());
    return bitmap;
}

std::optional<Bitmap> ImageCodec::Decode(std::string_view bytes) {
    return Decode(bytes, {MaxSide, MaxSide});
}

std::optional<Bitmap> ImageCodec::Decode(std::string_view bytes, Size largest) {
    if (auto bitmap = DecodeWebP(bytes, largest)) return bitmap;
    return DecodePngOrJpeg(bytes, largest);
}

std::string ImageCodec::EncodeWebP(const Bitmap& bitmap, float quality) {
    uint8_t* file = nullptr;
    const ScopeExit release([&file] { WebPFree(file); });
    const size_t size =
        WebPEncodeRGBA(bitmap.Bytes(), bitmap.Width(), bitmap.Height(), bitmap.RowBytes(), quality, &file);
    if (size == 0) throw std::runtime_error("The picture could not be encoded as WebP");
    return {reinterpret_cast<const char*>(file), size};
}

std::string ImageCodec::EncodePng(const Bitmap& bitmap) {
    std::string file;
    if (bitmap.IsEmpty() || !stbi_write_png_to_func(Append, &file, bitmap.Width(), bitmap.Height(), Channels,
                                                    bitmap.Bytes(), bitmap.RowBytes())) {
        throw std::runtime_error("The picture could not be encoded as PNG");
    }
    return file;
}
