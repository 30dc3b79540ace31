#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/graphics/UiRenderer.h"

/// Runs the active canvases: routes input to them, lays them out and draws them. One exists at a time, owned by the
/// `Engine`. Only `Draw` needs a window.
class UiSystem {
public:
    UiSystem();
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();

    /// Whether a touch at this point would be stopped by a widget.
    bool IsOverUi(const Vector2& screenPoint) const { return WidgetAt(screenPoint) != nullptr; }
    /// Whether the touch went down on a widget, wherever it is now.
    bool OwnsTouch(int touchId) const { return pointers.Owns(touchId); }

    PointerRouter& Pointers() { return pointers; }
    /// What Escape does: the topmost back handler that takes touches is pressed.
    void GoBack() const;

    /// Visits the widgets that are active and not faded out, back to front.
    void ForEachWidget(const std::function<void(RectTransform&)>& visit) const;

    // For canvases.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas) { std::erase(canvases, &canvas); }

    // For the frame loop.
    void HandleInput();
    void LayOut();
    /// Draws over what is bound.
    void Draw();

private:
    RectTransform* WidgetAt(const Vector2& screenPoint) const;

    std::vector<Canvas*> canvases;  ///< Back to front.
    PointerRouter pointers;
    UiRenderer renderer;
    UiQuads quads;
};
