#pragma once

#include <optional>
#include <vector>

#include "platform/InputEvent.h"

class Window;

/// What the desktop has reported since it was last asked.
struct WindowEvents {
    std::vector<InputEvent> input;
    std::optional<bool> minimized;
    std::optional<bool> focused;
    bool closeRequested = false;

    static WindowEvents Poll(const Window& window);
};
