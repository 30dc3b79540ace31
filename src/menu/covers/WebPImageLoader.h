#pragma once

#include <memory>
#include <string>

#include "core/image/ImageCodec.h"
#include "core/tasks/Task.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/UiRect.h"

/// From a picture file to a texture in a widget. Bytes that do not decode, or whose header announces a picture larger
/// than the caller draws, give null: a file of a few hundred bytes can unpack to 64 MiB.
namespace WebPImageLoader {

enum class Formats { WebP, AlsoPngAndJpeg };

/// Decodes on a worker thread, only a picture within `largest`.
Task<std::shared_ptr<Texture>> DecodeAsync(std::string bytes, ImageCodec::Size largest,
                                           Formats formats = Formats::WebP);

/// The part of a picture that fills a widget undistorted: the bottom of a picture that is too tall, where the
/// apparatus stands, and the middle of one that is too wide.
UiRect AspectFill(const Vector2& widgetSize, const Vector2& pictureSize);

}  // namespace WebPImageLoader
