/*
 * Hands key names, clipboard text and text input to SDL, and asks first whether its video
 * subsystem is up before touching the clipboard or text input. Without video the clipboard lives
 * in this process and text input does nothing.
 */
#include "platform/Keyboard.h"

#include <SDL.h>

#include <memory>

namespace {

/// Stands in for the desktop's clipboard while there is no window.
std::string ownClipboard;

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Keyboard::CanonicalKeyName(std::string_view name) {
    return SDL_GetScancodeName(SDL_GetScancodeFromName(std::string(name).c_str()));
}

std::string Keyboard::ClipboardText() {
    if (!HasVideo()) return ownClipboard;
    // SDL hands over a buffer that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Keyboard::SetClipboardText(std::string_view text) {
    ownClipboard = text;
    if (HasVideo()) SDL_SetClipboardText(ownClipboard.c_str());
}

void Keyboard::BeginTextInput(const Vector2& caret, float lineHeight) {
    if (!HasVideo()) return;
    const SDL_Rect area{static_cast<int>(caret.x), static_cast<int>(caret.y), 1, static_cast<int>(lineHeight)};
    SDL_SetTextInputRect(&area);
    // A repeated call moves the area with the caret but does not start input again.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Keyboard::EndTextInput() {
    if (HasVideo()) SDL_StopTextInput();
}
