/*
 * Hides the canvases for a video by setting the opacity of their CanvasGroups to 0, and undoes
 * this on destruction. The constructor spares the canvas that holds the record button and starts
 * the button's tweens; when the fade ends, the button gets its look back while still unseen, a hit
 * area is added in the corner and onClear is called. Each group passes through Remember before it
 * is changed, so the destructor can give back its opacity.
 */
#include "scene/replay/FilmingScreen.h"

#include "engine/objects/Tween.h"
#include "engine/objects/World.h"

namespace {

constexpr Color RecordingRed{0.96f, 0.22f, 0.22f, 1};
constexpr float TintSeconds = 0.18f;
constexpr float PopScale = 1.22f;
constexpr float PopSeconds = 0.16f;
constexpr float SettleSeconds = 0.14f;
constexpr float StopHintHoldSeconds = 1.3f;
constexpr float StopHintScale = 0.5f;
constexpr float StopHintRadius = 8;
constexpr float FadeSeconds = 0.45f;
constexpr float RecordingButtonAlpha = 0;

}  // namespace

FilmingScreen::FilmingScreen(Button* recordButton, std::function<void()> onClear) : button(recordButton) {
    HideOtherCanvases();
    if (!button) {
        onClear();
        return;
    }
    // Has to be taken before the tint starts, as RestoreButton puts this colour back.
    originalColor = button->face->color;
    AnimateButton([this, onClear = std::move(onClear)] {
        RestoreButton();
        AddCornerHitArea();
        onClear();
    });
}

FilmingScreen::~FilmingScreen() {
    // The tweens hold a pointer to this screen, so they must be cancelled before it goes, which
    // RestoreButton does.
    if (button) RestoreButton();
    if (cornerHitArea) cornerHitArea->Destroy();
    for (const auto& [group, alpha] : hiddenGroups) {
        if (group) group->alpha = alpha;
    }
}

// Call this before changing the opacity, as the present value is what gets restored. A group added
// here stays on the object afterwards.
CanvasGroup& FilmingScreen::Remember(SceneObject& object) {
    auto& group = object.GetOrAdd<CanvasGroup>();
    hiddenGroups.emplace_back(group, group.alpha);
    return group;
}

void FilmingScreen::HideOtherCanvases() {
    // The canvases are collected first and changed after the walk, because Remember may add a
    // component to them.
    std::vector<SceneObject*> canvases;
    for (const SceneObject* root : {&World::Current().SceneRoot(), &World::Current().PersistentRoot()}) {
        root->ForEachInChildren<Canvas>([&](Canvas& canvas) {
            const bool holdsButton = button && button->Object().IsWithin(canvas.Object());
            if (canvas.IsActiveAndEnabled() && !holdsButton) canvases.push_back(&canvas.Object());
        });
    }
    for (SceneObject* canvas : canvases) Remember(*canvas).alpha = 0;
}

void FilmingScreen::AnimateButton(std::function<void()> onFaded) {
    SceneObject& object = button->Object();
    CanvasGroup& group = Remember(object);
    const Vector2 hintSize = button->Rect().Size() * StopHintScale;
    stopHint =
        AddImage(object, Color::White(), StopHintRadius).Named("Stop Hint").Size(hintSize.x, hintSize.y).Object();

    // All the tweens run in real time, so slowed or stopped game time does not hold them up. The
    // pop ends at 0.16 s and the settling at 0.3 s; the fade runs from 1.3 s to 1.75 s and then
    // calls onFaded.
    Tween::Progress(object, TintSeconds,
                    [this](float t) { button->face->color = Math::Lerp(originalColor, RecordingRed, t); },
                    {.realTime = true});
    Tween::Scale(object, Vector3(PopScale), PopSeconds, {.ease = Ease::OutBack, .realTime = true});
    Tween::Scale(object, Vector3(1), SettleSeconds, {.ease = Ease::InOutQuad, .delay = PopSeconds, .realTime = true});
    Tween::Value(
        object, 1.0f, RecordingButtonAlpha, FadeSeconds, [&group](float alpha) { group.alpha = alpha; },
        {.ease = Ease::InOutCubic, .delay = StopHintHoldSeconds, .realTime = true, .onComplete = std::move(onFaded)});
}

// Can run twice, after the fade and in the destructor; the second run sets the same values again.
// The opacity is left alone, since the button must stay unseen after the fade.
void FilmingScreen::RestoreButton() {
    Tween::Cancel(button->Object());
    button->Object().SetLocalScale(Vector3(1));
    button->face->color = originalColor;
    if (stopHint) stopHint->Destroy();
}

/// The invisible button is hard to hit, so all from the screen's corner up to it acts as the button.
void FilmingScreen::AddCornerHitArea() {
    const Canvas& canvas = *button->Object().GetInParents<Canvas>();
    // The area grows from the bottom left corner, so the button's far corner, in the units of the
    // canvas root, serves as its width and height.
    const Vector2 size = canvas.Root().ScreenToLocal(button->Rect().ScreenRect().max);
    // A click raises the button's own event, so it reaches the same subscribers as a tap on the
    // button.
    cornerHitArea = AddWidget<Button>(canvas.Object(), "Stop Corner Hit Area")
                        .At(Anchor::BottomLeft)
                        .Size(size.x, size.y)
                        .OnClick([target = button] { target->clicked.Raise(); })
                        .AlsoOnEscape()
                        .Object();
}
