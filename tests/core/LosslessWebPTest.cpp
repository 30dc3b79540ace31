#include "core/image/LosslessWebP.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include "core/ScopeExit.h"
#include "core/image/ImageCodec.h"
#include "support/CostlyCover.h"

namespace {

/// Symbols of one group of codes under a colour cache of `cacheBits`, as the format gives them: green with the 24
/// lengths and the cache, red, blue, alpha, and the 40 distances.
int64_t GroupSymbols(int cacheBits) {
    return 256 + 24 + (cacheBits ? 1 << cacheBits : 0) + 3 * 256 + 40;
}

std::string EncodedLossless(const Bitmap& bitmap) {
    uint8_t* file = nullptr;
    const ScopeExit release([&file] { WebPFree(file); });
    const size_t size =
        WebPEncodeLosslessRGBA(bitmap.Bytes(), bitmap.Width(), bitmap.Height(), bitmap.RowBytes(), &file);
    return {reinterpret_cast<const char*>(file), size};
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
    Bitmap noisy(640, 360), fourColours(640, 360);
    uint32_t seed = 1;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) {
            seed = seed * 1664525 + 1013904223;
            noisy.At(x, y) = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(x), static_cast<uint8_t>(y), 255};
            fourColours.At(x, y) = {static_cast<uint8_t>((x / 40 % 2) * 200), static_cast<uint8_t>((y / 30 % 2) * 200),
                                    90, 255};
        }
    }
    Bitmap translucent = noisy;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < 640; ++x) translucent.At(x, y).a = static_cast<uint8_t>(x ^ y);
    // Lossless with predictors, colour transforms or a palette; lossy with an alpha plane that is compressed
    // losslessly.
    for (const std::string& file :
         {EncodedLossless(noisy), EncodedLossless(fourColours), ImageCodec::EncodeWebP(translucent)}) {
        const auto symbols = LosslessWebP::CodeSymbols(file);
        ASSERT_TRUE(symbols.has_value());
        EXPECT_GT(*symbols, 0);
        EXPECT_LE(*symbols, CostlyCover::Groups(2) * GroupSymbols(11));
    }
    EXPECT_EQ(LosslessWebP::CodeSymbols(ImageCodec::EncodeWebP(noisy)), 0) << "lossy and opaque";
}
