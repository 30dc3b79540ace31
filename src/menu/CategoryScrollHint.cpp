/*
 * Plays a short glide of the scroll view from its right end to where it stood, as a routine that
 * goes on frame by frame. Finishing, dragging and disabling all end in Cancel, and isHinting tells
 * it whether there is still a position to restore.
 */
#include "menu/CategoryScrollHint.h"

#include "engine/objects/Easing.h"
#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"

CategoryScrollHint::CategoryScrollHint(ScrollView& scrollRect) : scrollRect(scrollRect) {
    scrollRect.dragBegan.Subscribe(*this, [this] { Cancel(false); });
}

Routine CategoryScrollHint::PlayHint() {
    co_await Wait::NextFrame();
    // Brings the layout up to date first, because MaxOffset is measured from it.
    scrollRect.Rect().LayOutNow();
    if (scrollRect.MaxOffset() <= MinimumOverflow) co_return;

    restingPosition = scrollRect.NormalizedPosition();
    isHinting = true;
    for (float elapsed = 0; elapsed < HintSeconds; elapsed += Time::RealDelta()) {
        scrollRect.SetNormalizedPosition(
            Math::Lerp(1, restingPosition, Evaluate(Ease::InOutSine, elapsed / HintSeconds)));
        co_await Wait::NextFrame();
    }
    // The loop ends before the fraction reaches 1, so this sets the exact resting position.
    Cancel(true);
}

void CategoryScrollHint::Cancel(bool restore) {
    hint.Stop();
    // Clearing the flag makes a later Cancel leave the position alone, so a drag after the hint
    // does not jump back. Restoring when disabled midway keeps the next run from taking a halfway
    // position for the resting one.
    if (std::exchange(isHinting, false) && restore) scrollRect.SetNormalizedPosition(restingPosition);
}
