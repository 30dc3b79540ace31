#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/math/Vector.h"

struct SDL_Window;

/// A width and a height in pixels.
using PixelSize = glm::ivec2;

/// There is no display or no OpenGL ES 3. The message is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    PixelSize size{1280, 720};
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool windowless = false;
};

/// The game's window and its OpenGL ES 3 context, which is current for as long as the window lives. One exists at
/// a time.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null when the game runs without drawing.
    static Window* Current();
    /// Differs for every window of the process, and is 0 while there is none. GL objects die with their context.
    static uint32_t ContextId();

    bool IsWindowless() const { return windowless; }
    /// True when the processor does the drawing.
    bool IsSoftwareRendered() const { return softwareRendered; }

    /// The size of the picture.
    PixelSize Size() const;
    /// The size in the units of pointer events, which are coarser than pixels on a dense display.
    PixelSize SizeInPoints() const;
    void Resize(PixelSize size);

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// Shows the frame that was drawn.
    void Swap();
    /// It starts switched off. False when the driver does not offer it.
    bool SetVerticalSync(bool enabled);

    /// In hertz: that of the current display mode, then those of all other modes. Unknown rates are left out.
    std::vector<int> RefreshRates() const;

private:
    void Open(PixelSize size, bool fullscreen);
    void CreateContext();
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool windowless;
    bool softwareRendered = false;
};
