#pragma once

#include <chrono>

class Game;
class Window;
struct WindowEvents;

/// Runs the game in its window by the wall clock, at the screen's target frame rate.
class WindowLoop {
public:
    WindowLoop(Game& game, Window& window) : game(game), window(window) {}

    /// Returns when the player closes the window.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Forward(const WindowEvents& events);
    void RunFrame();
    void WaitForNextFrame();

    Game& game;
    Window& window;
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    bool minimized = false;
    bool verticalSync = true;  ///< What the window was last told; it differs at first, so that it is told.
};
