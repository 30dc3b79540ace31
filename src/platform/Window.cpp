/*
 * Opens one SDL window with its OpenGL ES 3 context, on a display or in memory, and answers for
 * its sizes, mode and refresh rates. Construction starts the video subsystem, then opens the
 * window, then creates the context. Only after that are the file-wide pointer and counter set, so
 * they never stand for a half-built window. SDL's failures on the way surface as `WindowError`
 * with its own text attached.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <string_view>

#include "core/MutedStandardError.h"

namespace {

constexpr const char* Title = "Velmora";
constexpr const char* WindowlessDriver = "offscreen";
constexpr PixelSize MinimumSize{480, 270};
constexpr unsigned GlRendererName = 0x1F01;

Window* current = nullptr;
// Goes up once per finished window and never down: the first window answers 1, then 0 once it is
// gone, and the next answers 2.
uint32_t contextsCreated = 0;

// Call it straight after the failing SDL call, as a further one could replace the error text.
[[noreturn]] void Fail(std::string_view problem) {
    throw WindowError(fmt::format("{} ({})", problem, SDL_GetError()));
}

void StartVideo(bool windowless) {
    // SDL turns an interrupt or a termination into the request to close, which only a real window's loop hears.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, windowless ? "1" : "0");
    if (windowless) {
        // Override priority beats even a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, WindowlessDriver, SDL_HINT_OVERRIDE);
    } else {
        // Left to itself SDL falls back to a driver that shows nothing.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Without the reset, the override of an earlier windowless window would outrank this
        // default. SDL tries the names from left to right.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    }
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // The attributes need a running video subsystem and are read when window and context are
    // created, so they belong between the two.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// Needs a current context, since the renderer's name comes from the driver behind it.
bool IsSoftwareRenderer() {
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const std::string_view name = getString(GlRendererName);
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Mesa's drivers never free what they learn about the processor, so unloading one with its window would leak that.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    // The paths are gathered first, so that dlopen is not called from inside the loader's own
    // walk.
    for (const std::string& path : libraries) {
        const bool isDriver = path.ends_with("_dri.so") || path.find("libEGL_mesa") != path.npos;
        // RTLD_NOLOAD only reaches a library that is already mapped; RTLD_NODELETE then pins it
        // until the process ends.
        if (isDriver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

Window::Window(const WindowOptions& options) : windowless(options.windowless) {
    if (current) throw std::logic_error("Only one window can exist at a time");
    // Outside the try block: if video did not start, there is nothing for `Close` to shut down.
    StartVideo(windowless);
    try {
        Open(options.size, options.fullscreen);
        CreateContext();
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the partial work is undone
        // here.
        Close();
        throw;
    }
    current = this;
    ++contextsCreated;
}

Window::~Window() {
    current = nullptr;
    Close();
}

Window* Window::Current() {
    return current;
}

uint32_t Window::ContextId() {
    return current ? contextsCreated : 0;
}

void Window::Open(PixelSize size, bool fullscreen) {
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen && !windowless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("A window with OpenGL ES 3 could not be opened");
    if (!windowless) SDL_SetWindowMinimumSize(window, MinimumSize.x, MinimumSize.y);
}

void Window::CreateContext() {
    context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    KeepDriverLoaded();
    softwareRendered = IsSoftwareRenderer();
    SetVerticalSync(false);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    // At least 1 each way, so that callers can divide by it.
    return glm::max(size, 1);
}

PixelSize Window::SizeInPoints() const {
    PixelSize size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Resize(PixelSize size) {
    if (!windowless) return SDL_SetWindowSize(window, size.x, size.y);
    // A surface in memory cannot grow, so the context moves to a new one.
    SDL_Window* previous = window;
    Open(size, false);
    // The context moves before the old window goes. It stays the same context, so GL objects and
    // `ContextId` survive the resize.
    SDL_GL_MakeCurrent(window, context);
    SDL_DestroyWindow(previous);
}

bool Window::IsFullscreen() const {
    // The desktop fullscreen flag contains this bit, so the test covers it too.
    return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

void Window::SetFullscreen(bool fullscreen) {
    if (!windowless) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
}

bool Window::SetVerticalSync(bool enabled) {
    return SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0;
}

std::vector<int> Window::RefreshRates() const {
    const int display = SDL_GetWindowDisplayIndex(window);
    std::vector<int> rates;
    SDL_DisplayMode mode;
    // Rates can repeat, as the current mode is usually listed again below.
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0) rates.push_back(mode.refresh_rate);
    for (int i = 0; i < SDL_GetNumDisplayModes(display); ++i) {
        if (SDL_GetDisplayMode(display, i, &mode) == 0) rates.push_back(mode.refresh_rate);
    }
    std::erase(rates, 0);
    return rates;
}
