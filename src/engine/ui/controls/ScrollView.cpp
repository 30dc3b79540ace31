/*
 * Turns drags, flings and wheel notches into one offset along the scroll axis. A drag sets the
 * offset directly while Update measures its speed; after release Glide carries that speed on,
 * slows it and pulls the content back from past its ends. Arrange derives the limit from the sizes
 * and places the content and the thumb, so changes of the offset show with the next layout.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/objects/Time.h"

namespace {

constexpr float WheelUnitsPerNotch = 180;
constexpr float WheelRate = 18;
constexpr float FrictionRate = 2.6f;
constexpr float SpringRate = 14;
constexpr float VelocityRate = 25;
constexpr float RestSpeed = 10;
/// Above this speed a touch stops the content instead of pressing what is in it.
constexpr float GlidingSpeed = 150;
constexpr float MaxOvershoot = 220;
constexpr float Settled = 0.5f;

constexpr float MinThumbLength = 64;
constexpr float ThumbInset = 16;

/// The further the content is pulled past an end, the less it follows.
float Resisted(float overshoot) {
    // A pull of 220 past the end moves the content 220 * 220 / 660, about 73. However far the pull
    // goes, the result stays below 220.
    return overshoot * MaxOvershoot / (std::abs(overshoot) + 2 * MaxOvershoot);
}

}  // namespace

void ScrollView::SetOffset(float value) {
    StopMovement();
    springing = false;
    // Shifts the finger's target by the same distance, so a drag under way continues from the new
    // place instead of jumping back.
    draggedOffset += value - offset;
    // Setting `lastOffset` as well keeps the jump from being measured as speed.
    offset = lastOffset = value;
}

void ScrollView::StopMovement() {
    velocity = 0;
    wheelRest = 0;
}

DragAxis ScrollView::Drags() const {
    if (maxOffset <= 0) return DragAxis::None;
    return axis == 0 ? DragAxis::Horizontal : DragAxis::Vertical;
}

bool ScrollView::InterceptsPress() const {
    return std::abs(velocity) > GlidingSpeed;
}

void ScrollView::OnDragBegin(const PointerEvent&) {
    StopMovement();
    dragging = true;
    draggedOffset = lastOffset = offset;
    dragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The offset grows when the finger moves left or up. Pixels become canvas units, in which the
    // offset is kept.
    draggedOffset += (axis == 0 ? -event.delta.x : event.delta.y) / Rect().ToScreen().PixelsPerUnit();
    const float within = std::clamp(draggedOffset, 0.0f, maxOffset);
    offset = within + Resisted(draggedOffset - within);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging = false;
    springing = true;
    dragEnded.Raise();
}

bool ScrollView::OnWheel(const Vector2& notches) {
    if (maxOffset <= 0) return false;
    velocity = 0;
    wheelRest += (axis == 0 ? notches.x - notches.y : -notches.y) * WheelUnitsPerNotch;
    return true;
}

void ScrollView::Update() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging) {
        // The smoothed speed of the drag is what the content glides on with after the release.
        velocity = Math::Lerp(velocity, (offset - lastOffset) / seconds, Math::SmoothingFactor(VelocityRate, seconds));
    } else {
        Glide(seconds);
    }
    lastOffset = offset;
}

void ScrollView::Glide(float seconds) {
    if (wheelRest != 0) {
        // Moves a share of the remaining distance: with 180 left and a share of 0.25 it goes 45
        // and keeps 135. Below half a unit it takes the rest, so the movement ends.
        const float part = std::abs(wheelRest) < Settled ? 1 : Math::SmoothingFactor(WheelRate, seconds);
        offset = std::clamp(offset + wheelRest * part, 0.0f, maxOffset);
        wheelRest *= 1 - part;
    }
    if (!springing) return;

    offset += velocity * seconds;
    // Past an end the speed is damped far more strongly, so that the spring wins.
    velocity *= 1 - Math::SmoothingFactor(Overshoot() != 0 ? 2 * SpringRate : FrictionRate, seconds);
    offset -= Overshoot() * Math::SmoothingFactor(SpringRate, seconds);
    if (std::abs(velocity) < RestSpeed) velocity = 0;
    // Once this is false, Arrange removes the overshoot that is left.
    springing = velocity != 0 || std::abs(Overshoot()) > Settled;
}

void ScrollView::Arrange(int along, Children) {
    const float viewLength = Rect().Size()[along];
    if (along != axis) return content.Assign(along, 0, viewLength);

    const float length = std::max(content.Preferred(axis), viewLength);
    maxOffset = length - viewLength;
    // Content that has shrunk is pulled back within its ends at once, unless a drag or the spring
    // is handling the overshoot.
    if (!dragging && !springing) offset -= Overshoot();
    // The vertical position counts from the bottom. Content of 1000 in a view of 400 has a limit
    // of 600, so offset 0 places it at -600 and its top meets the view's top.
    content.Assign(axis, axis == 0 ? -offset : offset - maxOffset, length);
    ArrangeThumb(viewLength);
}

void ScrollView::ArrangeThumb(float viewLength) {
    const float room = viewLength - 2 * ThumbInset;
    // A view of 400 over content of 1000 has a room of 368 and a thumb of 368 * 400 / 1000, about
    // 147. With nothing to scroll the length is 0.
    const float length = maxOffset > 1 ? std::max(room * viewLength / (viewLength + maxOffset), MinThumbLength) : 0;
    const float position = Math::Clamp01(NormalizedPosition());
    thumb.Assign(axis, ThumbInset + (room - length) * (axis == 0 ? position : 1 - position), length);
}
