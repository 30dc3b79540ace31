#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UiQuad.h"

/// Something that a widget shows. It is drawn before the widget's children, and not while it is disabled.
class Graphic : public UiComponent {
public:
    Color color = Color::White();

    /// Fades this graphic alone, without its children and without changing its colour.
    float alpha = 1;

    virtual void Draw(UiQuads& quads) = 0;

protected:
    Color Faded(const Color& value) const { return value.WithAlpha(value.a * alpha * Rect().Inherited().alpha); }

    /// A flat quad of one colour over a part of the widget.
    UiQuad QuadOver(const UiRect& area, const Color& fill) const {
        const Color faded = Faded(fill);
        return {.transform = Rect().ToScreen(),
                .rect = area,
                .clip = Rect().Clip(),
                .topColor = faded,
                .bottomColor = faded};
    }
};
