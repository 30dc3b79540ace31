#include "core/image/PngFile.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include "core/ScopeExit.h"
#include "core/image/PngPictureChunks.h"

namespace {

/// What the ancillary chunks that the picture keeps (transparency, significant bits) may hold, all of them together,
/// beyond the longest chunk. Texts and profiles never reach the library.
constexpr size_t AncillaryBytes = 1 << 20;

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

Context NewContext(int flags) {
    Context context(spng_ctx_new(flags), spng_ctx_free);
    if (!context) throw std::bad_alloc();
    return context;
}

}  // namespace

std::optional<Bitmap> PngFile::Decode(std::string_view bytes, ImageCodec::Size largest) {
    if (!bytes.starts_with(Signature)) return std::nullopt;
    // The library would inflate compressed texts as it reads up to the pixels, and within the chunk limit below.
    const std::string picture = PngPictureChunks::Keep(bytes);
    const Context context = NewContext(0);
    spng_ctx* png = context.get();
    // The limits are checked as the header is read, before anything is allocated for the picture.
    // No chunk is longer than the file; the library wants room for the longest in what it keeps as well.
    const size_t longestChunk = std::min<size_t>(picture.size(), std::numeric_limits<int32_t>::max());
    if (spng_set_image_limits(png, static_cast<uint32_t>(largest.width), static_cast<uint32_t>(largest.height)) ||
        spng_set_chunk_limits(png, longestChunk, longestChunk + AncillaryBytes) ||
        spng_set_png_buffer(png, picture.data(), picture.size())) {
        return std::nullopt;
    }
    spng_ihdr header{};
    if (spng_get_ihdr(png, &header)) return std::nullopt;
    const ImageCodec::Size size{static_cast<int>(header.width), static_cast<int>(header.height)};
    if (!ImageCodec::IsAcceptable(size) || !largest.Holds(size)) return std::nullopt;
    Bitmap bitmap(size.width, size.height);
    size_t decodedBytes = 0;
    if (spng_decoded_image_size(png, SPNG_FMT_RGBA8, &decodedBytes) || decodedBytes != bitmap.Pixels().size_bytes())
        return std::nullopt;
    // Inflates only as much of the stream as the rows take, and reads no chunk after them.
    if (spng_decode_image(png, bitmap.Bytes(), decodedBytes, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) return std::nullopt;
    return bitmap;
}

std::string PngFile::Encode(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) throw std::runtime_error("An empty picture cannot be encoded as PNG");
    const Context context = NewContext(SPNG_CTX_ENCODER);
    spng_ctx* png = context.get();
    spng_ihdr header{.width = static_cast<uint32_t>(bitmap.Width()),
                     .height = static_cast<uint32_t>(bitmap.Height()),
                     .bit_depth = 8,
                     .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
    if (spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1) || spng_set_ihdr(png, &header) ||
        spng_encode_image(png, bitmap.Bytes(), bitmap.Pixels().size_bytes(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE)) {
        throw std::runtime_error("The picture could not be encoded as PNG");
    }
    size_t size = 0;
    int error = 0;
    void* file = spng_get_png_buffer(png, &size, &error);
    const ScopeExit release([file] { std::free(file); });
    if (!file || error) throw std::runtime_error("The picture could not be encoded as PNG");
    return {static_cast<const char*>(file), size};
}
