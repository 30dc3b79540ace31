#include "support/PngBuilder.h"

#include <zlib.h>

#include <stdexcept>

#include "core/image/PngFile.h"

namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
    for (const int shift : {24, 16, 8, 0}) out += static_cast<char>((value >> shift) & 0xff);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type).append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    AppendBigEndian(out, static_cast<uint32_t>(crc32(0, typed, static_cast<uInt>(out.size() - start))));
}

/// Deflates `input` with a full flush: the compressor starts afresh after it, so that the same input gives the same
/// bytes again and copies of them may follow one another in a stream.
std::string Deflated(z_stream& stream, const std::string& input, int flush) {
    std::string out(deflateBound(&stream, static_cast<uLong>(input.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, flush) == Z_STREAM_ERROR || stream.avail_in != 0) throw std::runtime_error("deflate failed");
    out.resize(out.size() - stream.avail_out);
    return out;
}

/// Raw deflate, without zlib's header and checksum.
struct RawDeflate {
    z_stream stream{};
    RawDeflate() {
        if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
            throw std::runtime_error("deflateInit2 failed");
    }
    ~RawDeflate() { deflateEnd(&stream); }
};

/// zlib's header for a window of 32 KiB and the best compression.
constexpr std::string_view ZlibHeader = "\x78\xDA";

}  // namespace

std::string PngBuilder::Png(ImageCodec::Size header, const std::vector<std::string>& data) {
    std::string file(PngFile::Signature);
    std::string fields;
    AppendBigEndian(fields, static_cast<uint32_t>(header.width));
    AppendBigEndian(fields, static_cast<uint32_t>(header.height));
    fields += std::string{8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, deflate, no filter choice, not interlaced
    AppendChunk(file, "IHDR", fields);
    for (const std::string& chunk : data) AppendChunk(file, "IDAT", chunk);
    AppendChunk(file, "IEND", "");
    return file;
}

std::string PngBuilder::WithChunkAfterHeader(const std::string& png, std::string_view type, std::string_view data) {
    constexpr size_t HeaderChunkBytes = 4 + 4 + 13 + 4;  // length, type, fields, checksum
    const size_t afterHeader = PngFile::Signature.size() + HeaderChunkBytes;
    std::string file = png.substr(0, afterHeader);
    AppendChunk(file, type, data);
    return file + png.substr(afterHeader);
}

std::string PngBuilder::Compressed(std::string_view text) {
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    out.resize(size);
    return out;
}

std::string PngBuilder::FlushedStream(const std::string& rows) {
    RawDeflate deflater;
    return std::string(ZlibHeader) + Deflated(deflater.stream, rows, Z_FULL_FLUSH);
}

std::string PngBuilder::BlackRows(ImageCodec::Size size) {
    return std::string(static_cast<size_t>(size.height) * (1 + 4 * static_cast<size_t>(size.width)), '\0');
}

std::string PngBuilder::InflatingTo(ImageCodec::Size header, size_t inflatedBytes) {
    constexpr size_t Piece = 1 << 20;
    RawDeflate deflater;
    const std::string piece = Deflated(deflater.stream, std::string(Piece, '\0'), Z_FULL_FLUSH);
    std::string stream(ZlibHeader);
    stream.reserve(stream.size() + piece.size() * (inflatedBytes / Piece + 1));
    for (size_t done = 0; done + Piece <= inflatedBytes; done += Piece) stream += piece;
    stream += Deflated(deflater.stream, std::string(inflatedBytes % Piece, '\0'), Z_FINISH);
    // Adler-32 of zeros: the sum of the bytes stays 1, and the sum of those sums grows by one a byte.
    constexpr uint32_t Modulus = 65521;
    AppendBigEndian(stream, static_cast<uint32_t>(inflatedBytes % Modulus) << 16 | 1);
    return Png(header, {stream});
}
