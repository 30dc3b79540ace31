#pragma once

#include <string>

#include "core/math/Vector.h"

/// One thing that the player did, as the window or the driver reports it.
struct InputEvent {
    enum class Kind {
        FingerDown,  ///< Also a move of a finger that is down.
        FingerUp,
        MouseMove,
        MouseDown,  ///< The left button.
        MouseUp,
        Wheel,
        KeyDown,  ///< Also the repeats of a held key.
        KeyUp,
        Text,
        Composition,  ///< What an input method has so far; empty when it is done.
        FocusLost,
    };

    Kind kind;
    Vector2 position;  ///< Pixels from the bottom left; for the wheel, notches to the right and up.
    int fingerId = 0;
    std::string text;  ///< The text in UTF-8, or the key's name, such as "Space" or "Left Shift".
    double time = 0;   ///< Seconds on the reporter's own clock: only differences mean something.
};
