/*
 * Keeps the enabled canvases sorted from back to front and runs input, layout and drawing over
 * them. Drawing walks the tree forwards, parents before children, and the search for a touched
 * widget walks it backwards, so that what is drawn last is found first. Both read the transforms,
 * clips and appearances that the last `LayOut` stored in the widgets.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/objects/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Theme.h"

namespace {

UiSystem* current = nullptr;

/// The widget drawn last among those that take touches and pass the test.
template <class Test>
RectTransform* FindTopmost(RectTransform& widget, const Test& test) {
    // This drops the whole subtree, so a group that lets touches pass also hides the controls
    // inside it from the search.
    if (!widget.Inherited().blocksTouches) return nullptr;
    const auto children = widget.Object().Children();
    for (auto object = children.rbegin(); object != children.rend(); ++object) {
        RectTransform* child = Canvas::WidgetOn(**object);
        if (RectTransform* found = child ? FindTopmost(*child, test) : nullptr) return found;
    }
    // The widget itself comes after its children, since they are drawn over it.
    return test(widget) ? &widget : nullptr;
}

template <class Test>
RectTransform* FindTopmost(const std::vector<Canvas*>& canvases, const Test& test) {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (RectTransform* found = FindTopmost((*canvas)->Root(), test)) return found;
    }
    return nullptr;
}

void VisitShown(RectTransform& widget, const std::function<void(RectTransform&)>& visit) {
    // `CanvasGroup` multiplies alphas on the way down, so nothing inside a faded widget could show
    // either.
    if (widget.Inherited().alpha <= 0) return;
    visit(widget);
    for (const SceneObject* object : widget.Object().Children()) {
        if (RectTransform* child = Canvas::WidgetOn(*object)) VisitShown(*child, visit);
    }
}

template <class T>
bool HasEnabled(const RectTransform& widget) {
    const T* component = widget.Object().Get<T>();
    return component && component->IsEnabled();
}

}  // namespace

/// The theme and the texts are read here, so that a broken file stops the game at its start.
UiSystem::UiSystem() : pointers([this](const Vector2& point) { return WidgetAt(point); }) {
    Theme::Current();
    Localization::Load();
    Localization::SetLanguage(Localization::Languages().front().name);
    // Set last, because the destructor does not run when reading throws, and the pointer would be
    // left to an object that was never finished.
    current = this;
}

UiSystem::~UiSystem() {
    current = nullptr;
}

UiSystem& UiSystem::Current() {
    if (!current) throw std::logic_error("There is no user interface");
    return *current;
}

RectTransform* UiSystem::WidgetAt(const Vector2& screenPoint) const {
    return FindTopmost(canvases, [&](const RectTransform& widget) {
        return widget.ContainsScreenPoint(screenPoint) && (widget.catchesTouches || HasEnabled<Control>(widget));
    });
}

void UiSystem::ForEachWidget(const std::function<void(RectTransform&)>& visit) const {
    for (const Canvas* canvas : canvases) VisitShown(canvas->Root(), visit);
}

void UiSystem::Register(Canvas& canvas) {
    // The upper bound puts a canvas after those of equal order: with 0, 0 and 5 present, a new 0
    // becomes the third. The search relies on the list staying sorted.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void UiSystem::HandleInput() {
    Log::Guarded([this] { pointers.Update(); });
    if (Input::WasKeyPressed("Escape")) GoBack();
}

void UiSystem::GoBack() const {
    const RectTransform* widget = FindTopmost(canvases, HasEnabled<BackHandler>);
    // The search does not ask for `interactable`. A topmost handler that is not interactable
    // therefore uses up the key, and Escape does not reach one below it.
    if (widget && widget->Inherited().interactable) widget->Object().Get<BackHandler>()->pressed.Raise();
}

void UiSystem::LayOut() {
    for (const Canvas* canvas : canvases) canvas->LayOut();
}

void UiSystem::Draw() {
    quads.clear();
    ForEachWidget([this](RectTransform& widget) {
        // Only this widget's graphics are skipped. Its children are still visited, as they may lie
        // outside its rectangle.
        if (widget.ScreenRect().Intersection(widget.Clip()).IsEmpty()) return;
        for (const auto& component : widget.Object().Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsEnabled() && graphic->alpha > 0) graphic->Draw(quads);
        }
    });
    renderer.Draw(quads, Screen::Current().Size());
}
