/*
 * Mirrors a set of touches onto a fixed pool of circles, built once in Awake. Update picks the
 * touches from the replay frame or from live input, then the colour, and has the circles follow
 * them or hide. Positions are kept as fractions of the screen, so a recording also fits a screen
 * of another size. The touches are stored even while the circles are hidden, so CurrentTouches
 * stays up to date.
 */
#include "scene/hud/TouchVisualizerManager.h"

#include "engine/input/Input.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Tween.h"
#include "gymnast/replay/ReplayManager.h"
#include "scene/Spawner.h"

namespace {

constexpr int SortOrder = 32767;
constexpr float CircleSizeDP = 40;
constexpr float ReferenceDpi = 160;
constexpr float CircleAlpha = 0.5f;
constexpr float RimWidth = 3;
constexpr float AnimationDuration = 0.1f;

// Packs the touches that have not ended into the first slots and drops those that no longer fit.
TouchRecords LiveTouches() {
    TouchRecords records;
    auto next = records.begin();
    for (const Touch& touch : Input::Touches()) {
        // On a screen of 2000 by 1000, a touch at (500, 250) is stored as (0.25, 0.25).
        const Vector2 place = touch.position / Screen::Current().Size();
        if (!touch.HasEnded() && next != records.end()) *next++ = {place.x, place.y, true};
    }
    return records;
}

}  // namespace

void TouchVisualizerManager::Awake() {
    if (singleton) return Object().Destroy();
    singleton = this;
    Object().MakePersistent();

    const auto canvas = AddCanvas(Object(), "TouchVisualizerCanvas", SortOrder);
    // Follow places the circles in screen pixels, so the canvas must not scale them.
    canvas->scaling = CanvasScaling::Pixels;
    // A density that is not positive falls back to the reference, which gives 40 pixels. At 320
    // dpi a circle is 40 * 320 / 160 = 80 pixels wide.
    const float dpi = Screen::Current().dpi > 0 ? Screen::Current().dpi : ReferenceDpi;
    for (int i = 0; i < MaxTouches; ++i) {
        const auto circle =
            AddImage(canvas, Color::White(), UiImage::FullyRound).Named(fmt::format("TouchCircle_{}", i));
        circles[i].image =
            circle.At(Anchor::BottomLeft).Pivot(Anchor::Center).Size(CircleSizeDP * dpi / ReferenceDpi).Hidden();
        // The rim keeps a circle in the map's colour visible over the mats and the sky.
        circle->borderWidth = RimWidth;
        circle->borderColor = Color::White();
    }
}

void TouchVisualizerManager::Update() {
    const Spawner* spawner = Spawner::singleton;
    const bool isReplay = spawner && spawner->IsReplayShown();
    currentTouches = isReplay ? spawner->Replay()->CurrentReplayFrame().Touches() : LiveTouches();

    const bool isDemonstration = spawner && spawner->tutorial.IsWatchingReplay();
    // A demonstration shows its touches whatever the player's setting is.
    const bool isShown = isDemonstration || stores.settings.SettingsData().showTouchInputs;
    const Color color = isDemonstration ? stores.adjustments.PrimaryColor().ToColor().WithAlpha(1)
                                        : Color::White().WithAlpha(CircleAlpha);
    for (int i = 0; i < MaxTouches; ++i) {
        circles[i].image->color = color;
        isShown ? circles[i].Follow(currentTouches[i]) : circles[i].Hide();
    }
}

void TouchVisualizerManager::Circle::Follow(const TouchData& touch) {
    if (touch.isActive)
        image->Rect().anchoredPosition = Vector2(touch.normalizedX, touch.normalizedY) * Screen::Current().Size();
    // Stores the new state and goes on only when it differs from the last, so the animations start
    // once per touch down or lift.
    if (std::exchange(wasActive, touch.isActive) == touch.isActive) return;

    SceneObject& object = image->Object();
    // A shrink still running would otherwise finish and switch the circle off under a new touch.
    Tween::Cancel(object);
    if (touch.isActive) {
        object.SetActive(true);
        object.SetLocalScale(Vector3(0.5f));
        Tween::Scale(object, Vector3(1), AnimationDuration, {.ease = Ease::OutBack, .realTime = true});
    } else {
        Tween::Scale(object, Vector3(0), AnimationDuration,
                     {.ease = Ease::InQuad, .realTime = true, .onComplete = [&object] { object.SetActive(false); }});
    }
}

// Clears wasActive as well, so a finger that is still down when circles are shown again counts as
// new and its circle is switched back on.
void TouchVisualizerManager::Circle::Hide() {
    wasActive = false;
    Tween::Cancel(image->Object());
    image->Object().SetActive(false);
}
