#pragma once

#include <optional>
#include <string>

#include "core/Bytes.h"

/// The standard alphabet, with padding.
namespace Base64 {

std::string Encode(ByteView bytes);

/// Nothing when the text is not Base64.
std::optional<Bytes> Decode(std::string_view text);

}  // namespace Base64
