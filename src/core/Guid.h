#pragma once

#include <string>
#include <string_view>

/// A random GUID as 32 lowercase hexadecimal digits, without dashes.
std::string NewGuid();

/// Whether the text is exactly 32 hexadecimal digits, in either case.
bool IsGuid(std::string_view text);
