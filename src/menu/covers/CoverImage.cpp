/*
 * Puts a cover's texture on a cell's image, at once or with a fade of 0.2 seconds, and crops it to
 * the cell's shape during layout.
 */
#include "menu/covers/CoverImage.h"

#include "engine/objects/Tween.h"
#include "menu/covers/WebPImageLoader.h"

namespace {

constexpr float FadeSeconds = 0.2f;

}  // namespace

void CoverImage::Show(std::shared_ptr<Texture> texture) {
    // A fade that is still running would go on overwriting the alpha set below.
    Tween::Cancel(Object());
    image.alpha = texture ? 1 : 0;
    image.texture = std::move(texture);
}

void CoverImage::FadeIn(std::shared_ptr<Texture> texture) {
    Show(std::move(texture));
    image.alpha = 0;
    Tween::Progress(Object(), FadeSeconds, [this](float alpha) { image.alpha = alpha; }, {.realTime = true});
}

void CoverImage::Arrange(int axis, Children) {
    // AspectFill divides by the heights, so an empty rectangle must not reach it.
    if (axis == 0 || !image.texture || Rect().LocalRect().IsEmpty()) return;
    image.uvRect = WebPImageLoader::AspectFill(Rect().Size(), image.texture->Size());
}
