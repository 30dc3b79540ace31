#include "support/CostlyCover.h"

#include <webp/encode.h>

#include <cstdint>
#include <stdexcept>

#include "core/ScopeExit.h"

// The lossless bitstream: a header, no transform, the colour cache, then the group of each block as a small picture
// of its own (the group's number in red and green), then each group's five codes (green, red, blue, alpha, distance).

namespace {

/// From the lowest bit of each byte up.
class BitWriter {
public:
    void Write(uint32_t value, int count) {
        for (int bit = 0; bit < count; ++bit, ++position) {
            if (position % 8 == 0) bytes += '\0';
            bytes.back() = static_cast<char>(bytes.back() | (((value >> bit) & 1u) << (position % 8)));
        }
    }

    /// A symbol of a prefix code whose code for it is `code`, `length` bits long: its first bit first.
    void WriteCode(uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) Write((code >> bit) & 1u, 1);
    }

    const std::string& Bytes() const { return bytes; }

private:
    std::string bytes;
    size_t position = 0;
};

/// A code of one symbol, which takes no bits to read.
void WriteSingleSymbol(BitWriter& out, uint32_t symbol) {
    out.Write(1, 1);  // simple
    out.Write(0, 1);  // of one symbol
    out.Write(1, 1);  // stored in 8 bits
    out.Write(symbol, 8);
}

/// Every one of the 256 literals 8 bits long, so a literal's code is its own value. The lengths are stored with a code
/// of lengths in which only the length 8 has a code, and so takes no bits; `ofLargerAlphabet` stops them after 256.
void WriteEightBitLiterals(BitWriter& out, bool ofLargerAlphabet) {
    constexpr int StoredLengthCodes = 12;  // up to the length 8, the twelfth in the stored order
    out.Write(0, 1);                       // normal
    out.Write(StoredLengthCodes - 4, 4);
    for (int i = 0; i < StoredLengthCodes; ++i) out.Write(i == StoredLengthCodes - 1 ? 1 : 0, 3);
    out.Write(ofLargerAlphabet ? 1 : 0, 1);
    if (ofLargerAlphabet) {
        out.Write(3, 3);  // the count in 2 + 2 * 3 bits
        out.Write(256 - 2, 8);
    }
}

int SubSampled(int size, int bits) {
    return (size + (1 << bits) - 1) >> bits;
}

std::string LittleEndian(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

}  // namespace

int CostlyCover::Groups(int blockBits) {
    return SubSampled(Width, blockBits) * SubSampled(Height, blockBits);
}

std::string CostlyCover::Lossless(int blockBits, int cacheBits) {
    BitWriter out;
    out.Write(0x2f, 8);
    out.Write(Width - 1, 14);
    out.Write(Height - 1, 14);
    out.Write(0, 1);  // no alpha
    out.Write(0, 3);  // version
    out.Write(0, 1);  // no transform
    out.Write(cacheBits > 0 ? 1 : 0, 1);
    if (cacheBits > 0) out.Write(cacheBits, 4);
    out.Write(1, 1);  // groups by block
    out.Write(blockBits - 2, 3);

    out.Write(0, 1);  // the groups' picture has no cache
    WriteEightBitLiterals(out, true);
    WriteEightBitLiterals(out, false);
    for (int channel = 0; channel < 3; ++channel) WriteSingleSymbol(out, 0);  // blue, alpha, distance
    const int groups = Groups(blockBits);
    for (int group = 0; group < groups; ++group) {
        out.WriteCode(group & 0xff, 8);
        out.WriteCode(group >> 8, 8);
    }

    for (int group = 0; group < groups; ++group) {
        for (const uint32_t channel : {group * 7u, group * 13u, group * 29u}) WriteSingleSymbol(out, channel & 0xff);
        WriteSingleSymbol(out, 0xff);
        WriteSingleSymbol(out, 0);
    }

    std::string chunk = "VP8L" + LittleEndian(static_cast<uint32_t>(out.Bytes().size())) + out.Bytes();
    if (chunk.size() % 2) chunk += '\0';
    return "RIFF" + LittleEndian(static_cast<uint32_t>(4 + chunk.size())) + "WEBP" + chunk;
}

Bitmap CostlyCover::Noise(int width, int height) {
    Bitmap noise(width, height);
    uint32_t seed = 1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525 + 1013904223;  // a linear congruential generator's usual constants
            noise.At(x, y) = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(x * y), static_cast<uint8_t>(y),
                              static_cast<uint8_t>(x)};
        }
    }
    return noise;
}

std::string CostlyCover::ByEncoder(const Bitmap& picture, int method) {
    WebPConfig config;
    WebPPicture input;
    WebPMemoryWriter writer;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&input)) throw std::runtime_error("No WebP encoder");
    WebPMemoryWriterInit(&writer);
    const ScopeExit release([&] {
        WebPPictureFree(&input);
        WebPMemoryWriterClear(&writer);
    });
    config.lossless = 1;
    config.method = method;
    input.use_argb = 1;
    input.width = picture.Width();
    input.height = picture.Height();
    input.writer = WebPMemoryWrite;
    input.custom_ptr = &writer;
    if (!WebPPictureImportRGBA(&input, picture.Bytes(), picture.RowBytes()) || !WebPEncode(&config, &input))
        throw std::runtime_error("The picture could not be encoded");
    return {reinterpret_cast<const char*>(writer.mem), writer.size};
}
