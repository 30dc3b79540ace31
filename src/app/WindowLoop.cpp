/*
 * Ties the game to its window and to the wall clock. Each turn polls the window, passes its events
 * on, runs one frame with the time since the last one, and sleeps until the next is due. A close
 * request ends the loop before the events that came with it are forwarded.
 */
#include "app/WindowLoop.h"

#include <thread>

#include "app/Game.h"
#include "engine/input/Input.h"
#include "engine/objects/Application.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Time.h"
#include "platform/WindowEvents.h"

using namespace std::chrono;

namespace {

/// A minimised game draws nothing, but keeps its connections and syncs going.
constexpr int MinimizedFrameRate = 20;

}  // namespace

void WindowLoop::Run() {
    while (true) {
        const WindowEvents events = WindowEvents::Poll(window);
        if (events.closeRequested) return;
        Forward(events);
        RunFrame();
        WaitForNextFrame();
    }
}

void WindowLoop::Forward(const WindowEvents& events) {
    for (const InputEvent& event : events.input) Input::Queue(event);
    if (events.focused) Application::Current().focusChanged.Raise(*events.focused);
    // Compared first, so that a repeated event doesn't pause or resume the game again.
    if (events.minimized && *events.minimized != minimized) {
        minimized = !minimized;
        game.SetPaused(minimized);
    }
}

void WindowLoop::RunFrame() {
    Screen& screen = Screen::Current();
    if (screen.Size() != Vector2(window.Size())) {
        screen.width = window.Size().x;
        screen.height = window.Size().y;
        Graphics::Current().SetRenderScale(game.Stores().settings.RenderScale());
    }
    if (std::exchange(verticalSync, screen.verticalSync) != screen.verticalSync) window.SetVerticalSync(verticalSync);

    const Clock::time_point now = Clock::now();
    const duration<double> elapsed = now - std::exchange(lastFrame, now);
    // Set to where this frame's span of time begins; the elapsed part goes to the game separately.
    Time::SetUtcMillis(duration_cast<milliseconds>((system_clock::now() - elapsed).time_since_epoch()).count());
    game.RunFrame(elapsed.count(), minimized ? Game::Drawing::Skipped : Game::Drawing::Wanted);
    if (!minimized) window.Swap();
}

void WindowLoop::WaitForNextFrame() {
    const int usualRate = minimized ? MinimizedFrameRate : Screen::Current().targetFrameRate;
    const int rate = Time::CaptureRate() > 0 ? Time::CaptureRate() : usualRate;
    // At 60 frames a second a frame is due 16.7 ms after the last due time, so small delays even
    // out. When that moment has passed, the schedule restarts from now instead of rushing through
    // the missed frames.
    nextFrame = std::max(nextFrame + Clock::duration(1s) / rate, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}
