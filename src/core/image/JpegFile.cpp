#include "core/image/JpegFile.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <cstddef>

namespace {

/// The decoder's state, with the place that its errors jump back to. Only C structs and the pixels, which live on the
/// heap, are touched between the jump's start and its end.
struct Reader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failure{};
    bool created = false;
    bool hasEnded = false;  ///< The decoder has looked past the file's end, as it may for a file without its end mark.
    bool lacksPicture = false;  ///< It had to make up data that it needed.

    ~Reader() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(static_cast<Reader*>(info->client_data)->failure, 1);
}

/// Warnings (a corrupt stretch that the decoder steps over) are not worth a log line for a stranger's file, but a
/// file cut short is no picture: the decoder would show its missing rows grey.
void NoteWarning(j_common_ptr info, int level) {
    if (level >= 0) return;
    auto& reader = *static_cast<Reader*>(info->client_data);
    reader.hasEnded |= info->err->msg_code == JWRN_JPEG_EOF;
    reader.lacksPicture |= info->err->msg_code == JWRN_HIT_MARKER;
}

void LimitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > JpegFile::MaxScans) Fail(info);
}

/// Reads the header and starts the decoder, asking for four bytes a pixel. False for a file that is no picture
/// within `largest`.
bool Start(Reader& reader, std::string_view bytes, ImageCodec::Size largest) {
    jpeg_decompress_struct& info = reader.info;
    info.err = jpeg_std_error(&reader.errors);
    reader.errors.error_exit = Fail;
    reader.errors.emit_message = NoteWarning;
    if (setjmp(reader.failure)) return false;
    jpeg_create_decompress(&info);
    reader.created = true;
    info.client_data = &reader;
    reader.progress.progress_monitor = LimitScans;
    info.progress = &reader.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    const ImageCodec::Size size{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    if (!ImageCodec::IsAcceptable(size) || !largest.Holds(size)) return false;
    // Four-colour files (mostly from print work) are read as they are stored and turned into RGB row by row.
    const bool isFourColour = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = isFourColour ? JCS_CMYK : JCS_EXT_RGBA;
    // A progressive file keeps every coefficient of the picture, two bytes each, until its last scan.
    constexpr long BytesPerPixel = 2 * 4;
    info.mem->max_memory_to_use = BytesPerPixel * size.width * size.height + (8l << 20);
    jpeg_start_decompress(&info);
    return static_cast<int>(info.output_width) == size.width && static_cast<int>(info.output_height) == size.height &&
           info.output_components == 4;
}

/// A row of CMYK, in place. Files of four colours store each ink inverted, as the program that made them first
/// wrote them, so that each one, scaled by the black, is already the share of its light colour.
void CmykToRgb(std::span<Pixel> row) {
    for (Pixel& pixel : row) {
        const int black = pixel.a;
        pixel = {static_cast<uint8_t>(pixel.r * black / 255), static_cast<uint8_t>(pixel.g * black / 255),
                 static_cast<uint8_t>(pixel.b * black / 255), 255};
    }
}

/// Reads the rows into `bitmap` and leaves whatever follows them in the file unread.
bool ReadRows(Reader& reader, Bitmap& bitmap) {
    jpeg_decompress_struct& info = reader.info;
    if (setjmp(reader.failure)) return false;
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW row = bitmap.Bytes() + static_cast<size_t>(y) * bitmap.RowBytes();
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
        if (info.out_color_space == JCS_CMYK)
            CmykToRgb(bitmap.Pixels().subspan(static_cast<size_t>(y) * bitmap.Width(), bitmap.Width()));
    }
    return true;
}

}  // namespace

std::optional<Bitmap> JpegFile::Decode(std::string_view bytes, ImageCodec::Size largest) {
    if (!bytes.starts_with(Signature)) return std::nullopt;
    Reader reader;
    if (!Start(reader, bytes, largest)) return std::nullopt;
    Bitmap bitmap(static_cast<int>(reader.info.output_width), static_cast<int>(reader.info.output_height));
    if (!ReadRows(reader, bitmap) || (reader.hasEnded && reader.lacksPicture)) return std::nullopt;
    return bitmap;
}
