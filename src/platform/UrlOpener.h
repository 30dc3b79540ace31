#pragma once

#include <string_view>

namespace UrlOpener {

/// Whether the text is an http or https address with a host and without spaces or control characters.
bool IsWebAddress(std::string_view url);

/// Shows a web address in the player's browser. Anything else is refused: logged, and answered with false.
bool Open(std::string_view url);

}  // namespace UrlOpener
