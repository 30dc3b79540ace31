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

/// Whether the bytes are a cover as the game makes it: a WebP picture within `Cover`. The server takes no other.
inline bool IsCover(std::string_view bytes) {
    const std::optional<ImageCodec::Size> size = ImageCodec::WebPSize(bytes);
    return size && Cover.Holds(*size);
}
}  // namespace PictureLimits

}  // namespace VelmoraShared::Validation
