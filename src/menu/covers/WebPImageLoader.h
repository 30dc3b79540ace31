#pragma once

#include <memory>
#include <string>

#include "core/tasks/Task.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/UiRect.h"

/// From a picture file to a texture in a widget. Bytes that do not decode, or that announce more than
/// `ImageCodec::MaxSide` pixels a side, give null.
namespace WebPImageLoader {

enum class Formats { WebP, AlsoPngAndJpeg };

/// Decodes on a worker thread.
Task<std::shared_ptr<Texture>> DecodeAsync(std::string bytes, Formats formats = Formats::WebP);

/// The part of a picture that fills a widget undistorted: the bottom of a picture that is too tall, where the
/// apparatus stands, and the middle of one that is too wide.
UiRect AspectFill(const Vector2& widgetSize, const Vector2& pictureSize);

}  // namespace WebPImageLoader
