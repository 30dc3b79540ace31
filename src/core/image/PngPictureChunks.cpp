#include "core/image/PngPictureChunks.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/image/PngFile.h"

namespace {

/// Length, type, and the checksum after the data.
constexpr size_t LengthBytes = 4;
constexpr size_t TypeBytes = 4;
constexpr size_t ChecksumBytes = 4;
/// No chunk may be longer.
constexpr uint32_t LongestChunk = 0x7fffffff;

/// The ancillary chunks that the decoder reads into the picture: transparency, and the significant bits that it
/// scales samples by. Each is a few bytes long and never compressed.
constexpr std::array<std::string_view, 2> PictureAncillaries = {"tRNS", "sBIT"};

uint32_t BigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(0, LengthBytes)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// Critical chunks have an upper-case first letter; the decoder refuses those that it does not know.
bool IsNeeded(std::string_view type) {
    const bool isCritical = (static_cast<unsigned char>(type[0]) & 0x20) == 0;
    return isCritical || std::ranges::find(PictureAncillaries, type) != PictureAncillaries.end();
}

}  // namespace

std::string PngPictureChunks::Keep(std::string_view file) {
    const size_t signatureBytes = std::min(file.size(), PngFile::Signature.size());
    std::string kept(file.substr(0, signatureBytes));
    std::string_view rest = file.substr(signatureBytes);
    while (rest.size() >= LengthBytes + TypeBytes) {
        const uint32_t length = BigEndian(rest);
        if (length > LongestChunk || length + LengthBytes + TypeBytes + ChecksumBytes > rest.size()) break;
        const size_t chunkBytes = LengthBytes + TypeBytes + length + ChecksumBytes;
        const std::string_view type = rest.substr(LengthBytes, TypeBytes);
        if (IsNeeded(type)) kept.append(rest.substr(0, chunkBytes));
        rest.remove_prefix(chunkBytes);
        if (type == "IEND") break;
    }
    kept.append(rest);
    return kept;
}
