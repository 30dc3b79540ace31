/*
 * Decodes picture bytes on a worker and computes which part of a picture fills a widget.
 */
#include "menu/covers/WebPImageLoader.h"

#include "core/tasks/Workers.h"

Task<std::shared_ptr<Texture>> WebPImageLoader::DecodeAsync(std::string bytes, ImageCodec::Size largest,
                                                            Formats formats) {
    // The task takes the bytes with it, so the caller's string need not outlive the call.
    return Workers::Run([bytes = std::move(bytes), largest, formats] {
        auto picture =
            formats == Formats::WebP ? ImageCodec::DecodeWebP(bytes, largest) : ImageCodec::Decode(bytes, largest);
        return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
    });
}

UiRect WebPImageLoader::AspectFill(const Vector2& widgetSize, const Vector2& pictureSize) {
    // Above 1 the widget is the wider shape. A 200x100 widget with a 100x100 picture gives 2, so
    // the lower half shows, 0 to 0.5. A 100x100 widget with a 200x100 picture gives 0.5, so the
    // middle shows, 0.25 to 0.75.
    const float excessWidth = (widgetSize.x / widgetSize.y) / (pictureSize.x / pictureSize.y);
    if (excessWidth > 1) return {{0, 0}, {1, 1 / excessWidth}};
    return {{(1 - excessWidth) / 2, 0}, {(1 + excessWidth) / 2, 1}};
}
