#pragma once

#include "core/Event.h"

/// The game as the desktop sees it. The window loop raises these.
struct Application {
    /// True when the window is minimised or about to close, false when it is back.
    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    /// The last chance to write something, after the pause that closing causes.
    Event<> quitting;

    static Application& Current() {
        static Application application;
        return application;
    }
};
