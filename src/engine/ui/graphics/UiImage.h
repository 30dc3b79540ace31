#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/Texture.h"
#include "engine/ui/graphics/Graphic.h"

/// Fills its widget: a rectangle that may be rounded and have a border, a gradient and a shadow. A ring width, a
/// texture or a material replaces the plain fill.
class UiImage final : public Graphic {
public:
    /// As a corner radius it makes a circle or a pill.
    static constexpr float FullyRound = 1e6f;

    explicit UiImage(const Color& fill = Color::White(), float cornerRadius = 0) : cornerRadius(cornerRadius) {
        color = fill;
    }

    float cornerRadius;
    /// Makes a gradient from this at the top to `color` at the bottom.
    std::optional<Color> topColor;

    float borderWidth = 0;
    Color borderColor;

    /// How high the image seems to float, in canvas units; 0 casts no shadow.
    float elevation = 0;

    /// Above 0 the image is a ring, of which `fillAmount` shows, clockwise from the top.
    float ringWidth = 0;
    float fillAmount = 1;

    /// Tinted by `color`.
    std::shared_ptr<Texture> texture;
    UiRect uvRect{{0, 0}, {1, 1}};

    std::optional<UiMaterial> material;

    /// From 0 to 1: darkens a light image and lightens a dark one. A control sets it under the pointer.
    float emphasis = 0;

    void Draw(UiQuads& quads) override;

private:
    UiQuad Shadow() const;
    UiQuad::Look ChooseLook() const;
    Color Emphasized(const Color& value) const;
};
