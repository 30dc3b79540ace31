#pragma once

#include <span>

#include "engine/objects/SceneObject.h"

class RectTransform;

/// What a widget hands down to everything inside it.
struct Appearance {
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

/// A component that takes part in laying out the widget on its object. Axis 0 is x and axis 1 is y; all widths are
/// settled before any height, so a height may depend on the width.
class UiComponent : public Component {
public:
    /// The object's rectangle, added when it has none.
    RectTransform& Rect() const;

protected:
    using Children = std::span<RectTransform* const>;

private:
    friend class RectTransform;

    /// The room that the content asks for along the axis, in canvas units. The children have been measured.
    virtual float Measure(int /*axis*/, Children) { return 0; }

    /// May place children with `RectTransform::Assign`. Those it leaves out follow their anchors.
    virtual void Arrange(int /*axis*/, Children) {}

    virtual void Restyle(Appearance&) const {}

    /// Scales the widget about its center, apart from the object's own scale.
    virtual float Zoom() const { return 1; }

    mutable RectTransform* rect = nullptr;
};
