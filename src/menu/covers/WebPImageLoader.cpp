#include "menu/covers/WebPImageLoader.h"

#include "core/image/ImageCodec.h"
#include "core/tasks/Workers.h"

Task<std::shared_ptr<Texture>> WebPImageLoader::DecodeAsync(std::string bytes, Formats formats) {
    return Workers::Run([bytes = std::move(bytes), formats] {
        auto picture = formats == Formats::WebP ? ImageCodec::DecodeWebP(bytes) : ImageCodec::Decode(bytes);
        return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
    });
}

UiRect WebPImageLoader::AspectFill(const Vector2& widgetSize, const Vector2& pictureSize) {
    const float excessWidth = (widgetSize.x / widgetSize.y) / (pictureSize.x / pictureSize.y);
    if (excessWidth > 1) return {{0, 0}, {1, 1 / excessWidth}};
    return {{(1 - excessWidth) / 2, 0}, {(1 + excessWidth) / 2, 1}};
}
