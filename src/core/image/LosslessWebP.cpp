/*
 * Bounds how many prefix-code symbols the lossless parts of a WebP file can make a decoder set up.
 * `CodeSymbols` walks the chunks and hands a lossless picture to `BitstreamCodeSymbols`, which
 * checks its header, and a compressed alpha plane straight to `ReadStream`. One `BitReader` passes
 * down the chain by reference, so each function must consume exactly the bits of its own part, or
 * everything after it is misread. An empty optional from any step ends the count.
 */
#include "core/image/LosslessWebP.h"

#include <array>
#include <vector>

#include "core/image/ImageCodec.h"

// The lossless bitstream, as far as the prefix codes: a header, the transforms (each perhaps with a small picture of
// its own), the colour cache's size and the block size of the codes' groups. Bits are read from the lowest of each
// byte up, and a prefix code's bits from its first, as in deflate.

namespace {

constexpr uint8_t Signature = 0x2f;
constexpr int LiteralSymbols = 256;
constexpr int LengthSymbols = 24;
constexpr int DistanceSymbols = 40;
constexpr int MaxCacheBits = 11;
constexpr int MaxCodeLength = 15;

class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes(bytes) {}

    /// Past the end, zeros; `IsOver` then tells.
    uint32_t Read(int count) {
        uint32_t value = 0;
        for (int bit = 0; bit < count; ++bit, ++position) {
            // The position stays put and the flag stays set from the first missing bit on, and
            // bits already gathered for this value are dropped. Callers may thus finish a step
            // before they check `IsOver`.
            if (position >= bytes.size() * 8) {
                isOver = true;
                return 0;
            }
            value |= ((static_cast<uint8_t>(bytes[position / 8]) >> (position % 8)) & 1u) << bit;
        }
        return value;
    }

    bool IsOver() const { return isOver; }

private:
    std::string_view bytes;
    size_t position = 0;
    bool isOver = false;
};

/// A canonical prefix code. One with a single symbol takes no bits.
class PrefixCode {
public:
    /// Nothing for no symbol at all, or lengths that claim more codes than there are.
    static std::optional<PrefixCode> FromLengths(const std::vector<int>& lengths) {
        PrefixCode code;
        // `counts[0]` gathers the unused symbols, which the loops below pass over by starting at
        // 1. A length above 15 would index past the array; the callers' three-bit fields and
        // tokens below 16 stay within it.
        for (int length : lengths) ++code.counts[length];
        for (int length = 1; length <= MaxCodeLength; ++length)
            for (int symbol = 0; symbol < static_cast<int>(lengths.size()); ++symbol)
                if (lengths[symbol] == length) code.symbols.push_back(symbol);
        // `left` is how many codes are still free at each length. Lengths 1, 2, 2 leave 1 and then
        // 0; lengths 1, 1, 1 give 2 - 3 = -1 and are refused. Codes left free at the end are
        // accepted.
        int left = 1;
        for (int length = 1; length <= MaxCodeLength; ++length) {
            left = left * 2 - code.counts[length];
            if (left < 0) return std::nullopt;
        }
        if (code.symbols.empty()) return std::nullopt;
        return code;
    }

    /// -1 for bits that no symbol has.
    int Decode(BitReader& reader) const {
        if (symbols.size() == 1) return symbols[0];
        // `first` is the lowest code of the current length and `index` the place of its symbol.
        // With lengths 1, 2, 2 for symbols 0 to 2, the bits 1, 0 find nothing at length 1, which
        // moves `first` to 2 and `index` to 1; the code is then 2 and gives `symbols[1]`.
        int code = 0, first = 0, index = 0;
        for (int length = 1; length <= MaxCodeLength; ++length) {
            code |= static_cast<int>(reader.Read(1));
            const int count = counts[length];
            if (code - count < first) return symbols[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    std::array<int, MaxCodeLength + 1> counts{};
    std::vector<int> symbols;
};

// The lengths are themselves prefix coded: first come the lengths of the 19 tokens, then the
// tokens that spell out a length for each symbol.
std::optional<PrefixCode> ReadNormalCode(BitReader& reader, int alphabet) {
    constexpr std::array<int, 19> Order{17, 18, 0, 1, 2, 3, 4, 5, 16, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::vector<int> lengthLengths(Order.size(), 0);
    const int stored = static_cast<int>(reader.Read(4)) + 4;
    for (int i = 0; i < stored; ++i) lengthLengths[Order[i]] = static_cast<int>(reader.Read(3));
    const auto lengthCode = PrefixCode::FromLengths(lengthLengths);
    if (!lengthCode) return std::nullopt;
    int tokens = alphabet;
    if (reader.Read(1)) {
        // The inner read gives the width of the outer one, 2 to 16 bits. The limit counts tokens,
        // not symbols, so a repeat uses up one; symbols that are not reached keep length 0.
        tokens = 2 + static_cast<int>(reader.Read(2 + 2 * static_cast<int>(reader.Read(3))));
        if (tokens > alphabet) return std::nullopt;
    }
    std::vector<int> lengths(alphabet, 0);
    int previous = 8;
    for (int symbol = 0; symbol < alphabet && tokens-- > 0 && !reader.IsOver();) {
        const int token = lengthCode->Decode(reader);
        if (token < 0) return std::nullopt;
        if (token < 16) {
            lengths[symbol++] = token;
            if (token != 0) previous = token;
            continue;
        }
        // Token 16 repeats the last length that was not zero, or 8 before there is one; 17 and 18
        // write zeros. Token 18 with extra bits of 5 writes 5 + 11 = 16 of them.
        constexpr std::array<int, 3> ExtraBits{2, 3, 7}, Offsets{3, 3, 11};
        const int repeat = static_cast<int>(reader.Read(ExtraBits[token - 16])) + Offsets[token - 16];
        if (symbol + repeat > alphabet) return std::nullopt;
        for (int i = 0; i < repeat; ++i) lengths[symbol++] = token == 16 ? previous : 0;
    }
    return PrefixCode::FromLengths(lengths);
}

// The short form names one or two symbols outright. The same symbol named twice leaves a code of
// one symbol, and an eight-bit symbol can exceed the 40 distances, hence the check before it is
// used as an index.
std::optional<PrefixCode> ReadCode(BitReader& reader, int alphabet) {
    if (!reader.Read(1)) return ReadNormalCode(reader, alphabet);
    std::vector<int> lengths(alphabet, 0);
    const int count = static_cast<int>(reader.Read(1)) + 1;
    const int firstBits = reader.Read(1) ? 8 : 1;
    for (int i = 0; i < count; ++i) {
        const uint32_t symbol = reader.Read(i == 0 ? firstBits : 8);
        if (symbol >= static_cast<uint32_t>(alphabet)) return std::nullopt;
        lengths[symbol] = 1;
    }
    return PrefixCode::FromLengths(lengths);
}

/// Lengths and distances: a prefix and then as many bits as it says.
int PrefixedValue(BitReader& reader, int prefix) {
    // Prefixes 0 to 3 stand for 1 to 4. Prefix 5 has (5 - 2) >> 1 = 1 extra bit and gives (3 << 1)
    // + bit + 1, so 7 or 8.
    if (prefix < 4) return prefix + 1;
    const int extraBits = (prefix - 2) >> 1;
    return ((2 + (prefix & 1)) << extraBits) + static_cast<int>(reader.Read(extraBits)) + 1;
}

// Rounds up, so that a partly filled block counts: 9 pixels with 2 bits give (9 + 3) >> 2 = 3.
int SubSampled(int size, int bits) {
    return (size + (1 << bits) - 1) >> bits;
}

// Zero means no cache, while nothing means a size outside 1 to 11, so callers must test the
// optional and not the number.
std::optional<int> ReadCacheBits(BitReader& reader) {
    if (!reader.Read(1)) return 0;
    const int bits = static_cast<int>(reader.Read(4));
    return bits >= 1 && bits <= MaxCacheBits ? std::optional(bits) : std::nullopt;
}

int GreenSymbols(int cacheBits) {
    return LiteralSymbols + LengthSymbols + (cacheBits > 0 ? 1 << cacheBits : 0);
}

/// One of the small pictures that a transform carries: one group of codes, then its pixels, which are only counted.
bool SkipSmallPicture(BitReader& reader, int width, int height) {
    const auto cacheBits = ReadCacheBits(reader);
    if (!cacheBits) return false;
    std::vector<PrefixCode> codes;
    for (const int alphabet :
         {GreenSymbols(*cacheBits), LiteralSymbols, LiteralSymbols, LiteralSymbols, DistanceSymbols}) {
        auto code = ReadCode(reader, alphabet);
        if (!code) return false;
        codes.push_back(std::move(*code));
    }
    const int64_t pixels = int64_t{width} * height;
    // The green symbol decides what follows: three more channels, a copy, or a cache entry without
    // further bits. `done` grows in every completed round, so the loop ends even when codes of one
    // symbol consume no bits.
    for (int64_t done = 0; done < pixels && !reader.IsOver();) {
        const int green = codes[0].Decode(reader);
        if (green < 0) return false;
        if (green < LiteralSymbols) {
            for (int channel = 1; channel < 4; ++channel)
                if (codes[channel].Decode(reader) < 0) return false;
            ++done;
        } else if (green < LiteralSymbols + LengthSymbols) {
            done += PrefixedValue(reader, green - LiteralSymbols);
            const int distance = codes[4].Decode(reader);
            if (distance < 0) return false;
            // The distance itself is not needed, but its extra bits must be consumed to reach the
            // next pixel.
            PrefixedValue(reader, distance);
        } else {
            ++done;
        }
    }
    return !reader.IsOver();
}

/// The stream after its header: transforms, then the main picture's cache and groups.
std::optional<int64_t> ReadStream(BitReader& reader, int width, int height) {
    if (!ImageCodec::IsAcceptable({width, height})) return std::nullopt;
    enum Transform { Predictor, CrossColor, SubtractGreen, ColorIndexing };
    unsigned seen = 0;
    while (reader.Read(1) && !reader.IsOver()) {
        const auto transform = static_cast<Transform>(reader.Read(2));
        if (seen & (1u << transform)) return std::nullopt;
        seen |= 1u << transform;
        if (transform == Predictor || transform == CrossColor) {
            const int bits = static_cast<int>(reader.Read(3)) + 2;
            if (!SkipSmallPicture(reader, SubSampled(width, bits), SubSampled(height, bits))) return std::nullopt;
        } else if (transform == ColorIndexing) {
            const int colors = static_cast<int>(reader.Read(8)) + 1;
            if (!SkipSmallPicture(reader, colors, 1)) return std::nullopt;
            // With few colours several pixels are packed into one, and whatever follows is laid
            // out on the narrower width: 100 pixels with 4 colours become 25.
            width = SubSampled(width, colors > 16 ? 0 : colors > 4 ? 1 : colors > 2 ? 2 : 3);
        }
    }
    const auto cacheBits = ReadCacheBits(reader);
    if (!cacheBits) return std::nullopt;
    int64_t groups = 1;
    if (reader.Read(1)) {
        const int bits = static_cast<int>(reader.Read(3)) + 2;
        // At 256 by 256 pixels and the smallest blocks, 4 a side, this is 64 * 64 = 4096 groups.
        // Without a cache each has 280 + 768 + 40 = 1088 symbols, 4456448 in all.
        groups = int64_t{SubSampled(width, bits)} * SubSampled(height, bits);
    }
    // Zeros read past the end would otherwise pass for a stream with no cache and a single group.
    if (reader.IsOver()) return std::nullopt;
    return groups * (GreenSymbols(*cacheBits) + 3 * LiteralSymbols + DistanceSymbols);
}

// The caller must make sure that `at + count` lies within `bytes`.
uint32_t LittleEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

}  // namespace

std::optional<int64_t> LosslessWebP::BitstreamCodeSymbols(std::string_view bitstream) {
    BitReader reader(bitstream);
    if (reader.Read(8) != Signature) return std::nullopt;
    // Sides are stored less one, so 14 bits give 1 to 16384.
    const int width = static_cast<int>(reader.Read(14)) + 1;
    const int height = static_cast<int>(reader.Read(14)) + 1;
    reader.Read(1);  // whether alpha is used
    if (reader.Read(3) != 0) return std::nullopt;
    return ReadStream(reader, width, height);
}

std::optional<int64_t> LosslessWebP::CodeSymbols(std::string_view file) {
    constexpr size_t FileHeader = 12, ChunkHeader = 8;
    constexpr uint8_t LosslessAlpha = 1;
    if (file.size() < FileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WEBP") return std::nullopt;
    // The stored size leaves out the first 8 bytes. `substr` cuts a size that is too large down to
    // the data, and one that is too small can cut into the header, hence the second length check.
    file = file.substr(0, size_t{LittleEndian(file, 4, 4)} + 8);  // What follows the file is no part of it.
    if (file.size() < FileHeader) return std::nullopt;
    int64_t symbols = 0;
    std::optional<ImageCodec::Size> canvas;
    // A chunk of odd size is padded, so the last may end a byte past a file that lacks its padding.
    for (size_t at = FileHeader; at <= file.size() && file.size() - at >= ChunkHeader;) {
        const std::string_view type = file.substr(at, 4);
        const size_t size = LittleEndian(file, at + 4, 4);
        // Comparing with what remains, which the loop's condition keeps at 8 or more, avoids a sum
        // that could wrap.
        if (size > file.size() - at - ChunkHeader) return std::nullopt;
        const std::string_view data = file.substr(at + ChunkHeader, size);
        at += ChunkHeader + size + (size & 1);
        std::optional<int64_t> part = 0;
        if (type == "VP8X" && size >= 10) {
            // The height ends at byte 9, hence the minimum of 10. An alpha chunk that comes before
            // this one has no size to go by and ends the count.
            canvas = {static_cast<int>(LittleEndian(data, 4, 3)) + 1, static_cast<int>(LittleEndian(data, 7, 3)) + 1};
        } else if (type == "VP8L") {
            part = BitstreamCodeSymbols(data);
        } else if (type == "ALPH" && !data.empty() && (static_cast<uint8_t>(data[0]) & 3) == LosslessAlpha) {
            // The alpha plane is a lossless stream without a header, of the canvas's size.
            BitReader reader(data.substr(1));
            part = canvas ? ReadStream(reader, canvas->width, canvas->height) : std::nullopt;
        }
        if (!part) return std::nullopt;
        symbols += *part;
    }
    return symbols;
}
