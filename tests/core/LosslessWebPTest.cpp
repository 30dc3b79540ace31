#include "core/image/LosslessWebP.h"

#include <gtest/gtest.h>

#include "core/image/ImageCodec.h"
#include "support/CostlyCover.h"

namespace {

/// Symbols of one group of codes under a colour cache of `cacheBits`, as the format gives them: green with the 24
/// lengths and the cache, red, blue, alpha, and the 40 distances.
int64_t GroupSymbols(int cacheBits) {
    return 256 + 24 + (cacheBits ? 1 << cacheBits : 0) + 3 * 256 + 40;
}

}  // namespace

TEST(LosslessWebP, CountsTheGroupsThatTheBlockSizeGivesUnderTheColourCache) {
    struct Case {
        int blockBits;
        int cacheBits;
    };
    for (const Case test : {Case{2, 11}, Case{4, 0}, Case{9, 5}}) {
        const std::string cover = CostlyCover::Lossless(test.blockBits, test.cacheBits);
        ASSERT_TRUE(ImageCodec::DecodeWebP(cover).has_value()) << test.blockBits;
        EXPECT_EQ(LosslessWebP::CodeSymbols(cover), CostlyCover::Groups(test.blockBits) * GroupSymbols(test.cacheBits))
            << test.blockBits;
    }
    EXPECT_EQ(CostlyCover::Groups(2), 14'400);
}

TEST(LosslessWebP, ReadsPastTheTransformsOfWhatEncodersWrite) {
    const Bitmap noise = CostlyCover::Noise();
    Bitmap fourColours(640, 360);
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x)
            fourColours.At(x, y) = {static_cast<uint8_t>(x / 40 % 2 * 200), static_cast<uint8_t>(y / 30 % 2 * 200), 90,
                                    255};
    // Lossless with predictors and colour transforms, or a palette, at the fastest and the slowest settings; lossy with
    // an alpha plane that is compressed losslessly.
    for (const std::string& file : {CostlyCover::ByEncoder(noise, 0), CostlyCover::ByEncoder(noise, 6),
                                    CostlyCover::ByEncoder(fourColours, 6), ImageCodec::EncodeWebP(noise)}) {
        const auto symbols = LosslessWebP::CodeSymbols(file);
        ASSERT_TRUE(symbols.has_value());
        EXPECT_GT(*symbols, 0);
        EXPECT_LE(*symbols, CostlyCover::Groups(2) * GroupSymbols(11));
    }
    Bitmap opaque = noise;
    for (Pixel& pixel : opaque.Pixels()) pixel.a = 255;
    EXPECT_EQ(LosslessWebP::CodeSymbols(ImageCodec::EncodeWebP(opaque)), 0) << "lossy and opaque";
    EXPECT_FALSE(LosslessWebP::CodeSymbols(CostlyCover::Lossless().substr(0, 40))) << "cut short";
}

TEST(LosslessWebP, ReadsNoByteBeyondAFileWhoseSizesDisagreeWithItsLength) {
    const auto littleEndian = [](uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    };
    // The file says that it holds nothing past its size, yet bytes follow.
    const std::string saysEmpty = "RIFF" + littleEndian(0) + "WEBPVP8L" + littleEndian(4) + std::string(4, '\0');
    EXPECT_FALSE(LosslessWebP::CodeSymbols(saysEmpty));
    // Its last chunk is of odd size, and the padding byte that the file's size counts is missing.
    const std::string unpadded = "RIFF" + littleEndian(4 + 8 + 1 + 1) + "WEBPXMP " + littleEndian(1) + "x";
    EXPECT_EQ(LosslessWebP::CodeSymbols(unpadded), 0);
}
