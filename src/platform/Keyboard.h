#pragma once

#include <string>
#include <string_view>

#include "core/math/Vector.h"

/// Key names, the clipboard and input methods. All of it works without a window.
namespace Keyboard {

/// The name as input events spell it ("space" gives "Space"), or empty for no such key.
std::string CanonicalKeyName(std::string_view name);

std::string ClipboardText();
void SetClipboardText(std::string_view text);

/// Lets input methods compose. They show their candidates at the caret, given in pixels from the top left.
void BeginTextInput(const Vector2& caret, float lineHeight);
void EndTextInput();

}  // namespace Keyboard
