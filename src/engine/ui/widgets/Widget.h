#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "engine/ui/BackHandler.h"
#include "engine/ui/Theme.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/StackLayout.h"

/// What the functions of this folder return: a short-lived handle on a new widget and its main component, for
/// placing it in the same statement. It converts to the object, to add children, and to a pointer or `Ref` to the
/// component, to keep it.
///
///     auto panel = AddPanel(canvas).Width(900);
///     AddLabel(panel, "settings.title", TextRole::Title);
///     view.save = AddButton(panel, "common.save", ButtonStyle::Primary).Named("Save");
template <class T = RectTransform>
class Widget {
public:
    explicit Widget(T& component)
        : component(&component), rect(&component.Object().template GetOrAdd<RectTransform>()) {}

    T* operator->() const { return component; }
    T& operator*() const { return *component; }
    operator T*() const { return component; }
    operator Ref<T>() const { return component; }
    operator SceneObject&() const { return Object(); }
    SceneObject& Object() const { return rect->Object(); }
    RectTransform& Rect() const { return *rect; }

    Widget Named(std::string name) const { return Set(Object().name, std::move(name)); }
    Widget Hidden() const {
        return Do([&] { Object().SetActive(false); });
    }

    // Size. Without one a widget fits its content.

    Widget Size(float width, float height) const { return Set(rect->sizeDelta, Vector2(width, height)); }
    Widget Size(float side) const { return Size(side, side); }
    Widget Width(float width) const { return Set(rect->sizeDelta.x, width); }
    Widget Height(float height) const { return Set(rect->sizeDelta.y, height); }
    Widget MinSize(float width, float height = 0) const { return Set(rect->minSize, Vector2(width, height)); }
    Widget MaxSize(float width, float height = 0) const { return Set(rect->maxSize, Vector2(width, height)); }
    /// Takes a share of the room that is left in its row or column.
    Widget Flex(float share = 1) const { return Set(rect->flex, share); }

    // Anchored places. Each takes the widget out of its parent's row or column.

    /// Puts the widget's own corner or edge on the same one of its parent, then shifts it.
    Widget At(const Vector2& anchor, const Vector2& offset = {}) const {
        return Anchors(anchor, anchor).Pivot(anchor).Set(rect->anchoredPosition, offset);
    }
    /// Covers the parent, less the insets.
    Widget Fill(const Insets& insets = {}) const { return Span({0, 0}, {1, 1}, insets); }
    /// Covers a part of the parent, given in fractions of it, less the insets.
    Widget Span(const Vector2& min, const Vector2& max, const Insets& insets = {}) const {
        return Anchors(min, max).Do([&] { rect->SetOffsets(insets.min, -insets.max); });
    }
    Widget Anchors(const Vector2& min, const Vector2& max) const {
        return Set(rect->anchorMin, min).Set(rect->anchorMax, max).Set(rect->ignoresLayout, true);
    }
    Widget Pivot(const Vector2& pivot) const { return Set(rect->pivot, pivot); }

    // Children

    Widget Row(float spacing = Theme::Current().spacing, Align across = Align::Center) const {
        return Stacked(Direction::Horizontal, spacing, across);
    }
    Widget Column(float spacing = Theme::Current().spacing, Align across = Align::Stretch) const {
        return Stacked(Direction::Vertical, spacing, across);
    }
    /// Of a row or column; a widget that is neither becomes a column.
    Widget Padding(const Insets& padding) const { return Set(Stack().padding, padding); }
    Widget Justified(Align along) const { return Set(Stack().along, along); }
    Widget Masked() const { return Set(rect->masksChildren, true); }
    Widget CatchingTouches() const { return Set(rect->catchesTouches, true); }

    // For graphics

    Widget Tinted(const Color& color) const { return Set(component->color, color); }
    Widget Raised(float elevation) const { return Set(component->elevation, elevation); }
    Widget Centered() const { return Aligned(TextAlign::Center); }
    Widget Aligned(TextAlign align) const { return Set(component->align, align); }
    Widget Wrapped() const { return Set(component->overflow, Overflow::Wrap); }
    Widget Ellipsized() const { return Set(component->overflow, Overflow::Ellipsis); }
    Widget Muted() const { return Tinted(Theme::Current().mutedText); }
    /// Light and with a shadow, to be read over the 3D scene.
    Widget OverScene() const { return Tinted(Theme::Current().onGlass).Set(component->hasShadow, true); }

    // For buttons

    Widget OnClick(std::function<void()> handler) const {
        return Do([&] { component->clicked.Subscribe(std::move(handler)); });
    }
    /// Escape clicks it, too.
    Widget AlsoOnEscape() const {
        Object().template Add<BackHandler>().pressed.Subscribe([button = component] {
            if (button->IsInteractable()) button->clicked.Raise();
        });
        return *this;
    }

private:
    template <class Field, class Value>
    Widget Set(Field& field, Value&& value) const {
        field = std::forward<Value>(value);
        return *this;
    }

    Widget Do(std::invocable auto change) const {
        change();
        return *this;
    }

    StackLayout& Stack() const {
        auto* stack = Object().template Get<StackLayout>();
        return stack
                   ? *stack
                   : Object().template Add<StackLayout>(Direction::Vertical, Theme::Current().spacing, Align::Stretch);
    }

    Widget Stacked(Direction direction, float spacing, Align across) const {
        return Set(Stack().direction, direction).Set(Stack().spacing, spacing).Set(Stack().across, across);
    }

    T* component;
    RectTransform* rect;
};

/// A handle on an object that is there already.
inline Widget<> AsWidget(SceneObject& object) {
    return Widget(object.GetOrAdd<RectTransform>());
}

/// An empty widget.
inline Widget<> AddBox(SceneObject& parent, std::string name = "Box") {
    return AsWidget(parent.CreateChild(std::move(name)));
}

/// A widget with a new component of that type.
template <class T, class... Args>
Widget<T> AddWidget(SceneObject& parent, std::string name, Args&&... args) {
    return Widget<T>(AddBox(parent, std::move(name)).Object().Add<T>(std::forward<Args>(args)...));
}
