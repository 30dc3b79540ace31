#pragma once

#include <optional>

#include "engine/input/Input.h"
#include "gymnast/DesktopKeys.h"
#include "gymnast/GameSceneController.h"

/// One half of the screen as a stick: the first finger that comes down on it, and how far that has been dragged.
/// Four keys stand in for the finger, and a fifth for its double tap.
class PommelThumb {
public:
    PommelThumb(Side side, const DesktopKeys::Thumb& keys) : side(side), keys(keys) {}

    bool hasTouch = false;
    Vector2 input;  ///< The drag in pixels.

    /// The drag that counts as a full swipe.
    static float ScreenBasedThreshold();

    /// Once a frame. True on a double tap.
    bool Read();
    void Release();
    void ShowIndicator() const;

private:
    const Touch* FindFinger();
    bool IsDoubleTap(const Touch& finger);
    void ReadKeys();

    Side side;
    const DesktopKeys::Thumb& keys;
    std::optional<int> touchId;
    std::optional<Vector2> fingerPosition;  ///< Empty while keys stand in.
    double lastTapTime = 0;
};

struct PommelThumbs {
    PommelThumb left{Side::Left, DesktopKeys::LeftThumb};
    PommelThumb right{Side::Right, DesktopKeys::RightThumb};
};
