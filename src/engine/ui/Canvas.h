#pragma once

#include "engine/ui/RectTransform.h"

/// How canvas units become pixels.
enum class CanvasScaling {
    Fit,     ///< The whole reference size is always on screen; the longer side gains room.
    Blend,   ///< Half by width and half by height.
    Pixels,  ///< One unit is one pixel.
};

/// The root of a tree of widgets. It covers the screen wherever its object stands, also below another canvas.
/// Canvases of a higher sort order are drawn later and touched first; of equal ones, that which was shown last.
class Canvas final : public Component {
public:
    explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

    CanvasScaling scaling = CanvasScaling::Fit;
    Vector2 referenceSize{1920, 1080};

    int SortOrder() const { return sortOrder; }
    float PixelsPerUnit() const;
    RectTransform& Root() const { return Object().GetOrAdd<RectTransform>(); }
    void LayOut() const;

    /// The object's rectangle if it is a widget of its parent's canvas: active, and not a canvas itself.
    static RectTransform* WidgetOn(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortOrder;
};
