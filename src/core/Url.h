#pragma once

#include <string>
#include <string_view>

namespace Url {

/// Percent-encodes all but ASCII letters, digits and "-_.~", for a path segment or a query value.
std::string Escape(std::string_view text);

/// The reverse. A plus sign stays a plus sign, and a broken escape stays as it is.
std::string Unescape(std::string_view text);

}  // namespace Url
