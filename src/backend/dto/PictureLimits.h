#pragma once

#include "core/image/ImageCodec.h"
#include "core/image/LosslessWebP.h"

namespace VelmoraShared::Validation {

/// The largest pictures that the game makes, and so the largest that it takes from a player or from a server: a file of
/// a few hundred bytes can say that it unpacks to thousands of pixels a side.
namespace PictureLimits {
/// A map's cover, as the editor and the favourite action take it. Covers imported from old saves are 512 by 256.
constexpr ImageCodec::Size Cover{640, 360};
/// A shop item's thumbnail.
constexpr ImageCodec::Size ShopThumbnail{480, 480};

/// The most symbols of prefix codes that a cover's decode may set up (`LosslessWebP::CodeSymbols`). The game's covers
/// are lossy, with at most a few thousand for an alpha plane. An image tool's lossless encoder keeps the blocks of its
/// groups to 2,600 and its colour cache to 10 bits, 5.5 million at most: at its slowest setting it writes 4.3 million
/// for an old save's 512 by 256 and 1.9 million for 640 by 360. A decode of 6 million takes about as long as the pixels
/// of a lossless picture of noise, some 30 ms. A valid cover of a group of codes for every block of 4 by 4 pixels has
/// 45 million, and takes 80 MiB and a quarter of a second.
constexpr int64_t CoverCodeSymbols = 6'000'000;

/// The symbols of a WebP picture within `Cover`, read from its headers; nothing for any other bytes, or for lossless
/// parts that cannot be read.
inline std::optional<int64_t> CodeSymbolsOfCover(std::string_view bytes) {
    const std::optional<ImageCodec::Size> size = ImageCodec::WebPSize(bytes);
    return size && Cover.Holds(*size) ? LosslessWebP::CodeSymbols(bytes) : std::nullopt;
}

/// False only for a WebP picture within `Cover` whose decode would set up more than `CoverCodeSymbols`.
inline bool IsCheapToDecode(std::string_view bytes) {
    const std::optional<int64_t> symbols = CodeSymbolsOfCover(bytes);
    return !symbols || *symbols <= CoverCodeSymbols;
}

/// What a decode of the bytes costs, in symbols of prefix codes, told from their headers: those that it sets up, and
/// two for each pixel, which takes about as long. Zero for bytes that `IsCover` refuses without a decode.
inline int64_t CoverDecodeCost(std::string_view bytes) {
    constexpr int64_t SymbolsPerPixel = 2;
    const std::optional<int64_t> symbols = CodeSymbolsOfCover(bytes);
    if (!symbols || *symbols > CoverCodeSymbols) return 0;
    const ImageCodec::Size size = *ImageCodec::WebPSize(bytes);
    return *symbols + SymbolsPerPixel * size.width * size.height;
}

/// Whether the bytes are a cover as the game makes it: one still WebP picture within `Cover`, cheap to decode, which
/// decodes whole. The server takes no other, since a cover that every player's game refuses would show them all a
/// placeholder. It costs a decode of at most 640 by 360 pixels and `CoverCodeSymbols`, a few milliseconds.
inline bool IsCover(std::string_view bytes) {
    const std::optional<int64_t> symbols = CodeSymbolsOfCover(bytes);
    return symbols && *symbols <= CoverCodeSymbols && ImageCodec::DecodeWebP(bytes, Cover).has_value();
}
}  // namespace PictureLimits

}  // namespace VelmoraShared::Validation
