#pragma once

#include <string>

#include "engine/ui/graphics/UiImage.h"

/// The picture of a list cell. It is transparent until it has a cover, which then fills it at any size.
class CoverImage final : public UiComponent {
public:
    explicit CoverImage(UiImage& image) : image(image) { image.alpha = 0; }

    /// The cover that it should show now. A load for another key comes too late.
    std::string key;

    const std::shared_ptr<Texture>& Shown() const { return image.texture; }

    /// Null clears it.
    void Show(std::shared_ptr<Texture> texture);
    void FadeIn(std::shared_ptr<Texture> texture);

private:
    void Arrange(int axis, Children) override;

    UiImage& image;
};
