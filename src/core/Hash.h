#pragma once

#include <string>

#include "core/Bytes.h"

/// Two lowercase hexadecimal digits for each byte.
std::string ToHex(ByteView bytes);

/// 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view text);

Bytes HmacSha256(ByteView key, std::string_view text);

/// Compares secrets in a time that does not tell where they differ.
bool FixedTimeEquals(ByteView a, ByteView b);
