#pragma once

#include <vector>

#include "core/math/Vector.h"

/// What the game is shown on. Screen positions are pixels from the bottom left.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 0;                    ///< 0 when the display reports none.
    std::vector<float> refreshRates;  ///< Of every display mode, in hertz.

    // Set by the game and followed by the window loop.
    int targetFrameRate = 60;
    bool verticalSync = false;

    Vector2 Size() const { return {width, height}; }

    static Screen& Current() {
        static Screen screen;
        return screen;
    }
};
