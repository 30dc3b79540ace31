/*
 * Turns touches and the wheel into movements of the pivot and of the picked-up object. Each frame
 * first updates the tracked fingers, then applies their movement, and only then handles lifted
 * ones, so the last stretch of a drag still counts. The first finger decides between dragging and
 * panning when it goes down, and that choice holds until the next first finger.
 */
#include "scene/editor/EditorGestures.h"

#include "engine/ui/UiSystem.h"
#include "scene/editor/EditorPivot.h"
#include "scene/editor/ObjectTools.h"

namespace {

constexpr double LongestTapSeconds = 0.1;
/// Units that the view comes nearer when the fingers double their distance.
constexpr float PinchZoom = 15;
constexpr float ZoomPerWheelNotch = 2;

}  // namespace

void EditorGestures::Update() {
    for (const Touch& touch : Input::Touches()) Follow(touch);
    if (firstTouchInput) MoveViewOrObject();
    for (const Touch& touch : Input::Touches()) {
        if (touch.HasEnded()) Lift(touch);
    }
    ScrollInput();
}

void EditorGestures::Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return Press(touch);
    // The old position becomes the last one, so Movement covers one frame. Touches that Press
    // turned away match neither finger and are ignored.
    for (std::optional<Finger>* finger : {&firstTouchInput, &secondTouchInput}) {
        if (*finger && (*finger)->id == touch.id) *finger = Finger{touch.id, touch.position, (*finger)->position};
    }
}

void EditorGestures::Press(const Touch& touch) {
    // A third finger is ignored, as is a touch that belongs to a control.
    if (secondTouchInput || UiSystem::Current().OwnsTouch(touch.id)) return;
    const Finger finger{touch.id, touch.position, touch.position};
    wasPinching = firstTouchInput.has_value();
    if (wasPinching) {
        secondTouchInput = finger;
        return;
    }
    firstTouchInput = finger;
    handleOffset = tools.OffsetToHandle(touch.position);
    if (!handleOffset) tools.DropObject();
}

void EditorGestures::MoveViewOrObject() {
    if (!handleOffset) return secondTouchInput ? Pinch() : pivot.Pan(firstTouchInput->Movement());
    if (secondTouchInput) pivot.Pan(secondTouchInput->Movement());
    // The offset keeps the handle from jumping to the finger: grabbed 20 pixels left of its
    // middle, it stays 20 pixels to the right of the finger.
    tools.DragObject(firstTouchInput->position + *handleOffset);
}

void EditorGestures::Pinch() {
    const Finger &first = *firstTouchInput, &second = *secondTouchInput;
    const float startZoomInput = glm::distance(first.lastPosition, second.lastPosition);
    // Guards the division when both fingers were on one spot. A spread from 200 to 220 pixels
    // zooms by 0.1 * 15 = 1.5 units.
    if (startZoomInput > 0)
        pivot.Zoom((glm::distance(first.position, second.position) / startZoomInput - 1) * PinchZoom);
    pivot.Pan((first.Movement() + second.Movement()) / 2.0f);
}

void EditorGestures::Lift(const Touch& touch) {
    if (secondTouchInput && secondTouchInput->id == touch.id) secondTouchInput.reset();
    if (!firstTouchInput || firstTouchInput->id != touch.id) return;
    firstTouchInput.reset();
    // The second finger goes too, so one still on the screen does nothing until it is pressed
    // anew.
    secondTouchInput.reset();
    const bool isTap = touch.phase == TouchPhase::Ended && touch.Duration() <= LongestTapSeconds && !wasPinching;
    if (isTap) tools.ScreenClick(touch.position);
}

void EditorGestures::ScrollInput() {
    const std::optional<Vector2> pointer = Input::MousePosition();
    if (Input::Wheel().y == 0 || (pointer && UiSystem::Current().IsOverUi(*pointer))) return;
    pivot.Zoom(Input::Wheel().y * ZoomPerWheelNotch);
    tools.DropObject();
    // Forgetting the fingers ends a drag or pan in progress, since the object it may have held is
    // dropped.
    firstTouchInput.reset();
    secondTouchInput.reset();
}
