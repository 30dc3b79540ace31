#pragma once

#include "core/image/ImageCodec.h"

namespace VelmoraShared::Validation {

/// The largest pictures that the game makes, and so the largest that it takes from a player or from a server: a file of
/// a few hundred bytes can say that it unpacks to thousands of pixels a side.
namespace PictureLimits {
/// A map's cover, as the editor and the favourite action take it. Covers imported from old saves are 512 by 256.
constexpr ImageCodec::Size Cover{640, 360};
/// A shop item's thumbnail.
constexpr ImageCodec::Size ShopThumbnail{480, 480};

/// Whether the bytes are a cover as the game makes it: one still WebP picture within `Cover`, which decodes whole. The
/// server takes no other, since a cover that every player's game refuses would show them all a placeholder. It costs a
/// decode of at most 640 by 360 pixels, a few milliseconds.
inline bool IsCover(std::string_view bytes) {
    return ImageCodec::DecodeWebP(bytes, Cover).has_value();
}
}  // namespace PictureLimits

}  // namespace VelmoraShared::Validation
