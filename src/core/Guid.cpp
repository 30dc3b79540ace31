/*
 * Makes GUIDs from 16 random bytes and checks their text form by length and digits alone, not by
 * version or variant.
 */
#include "core/Guid.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "core/Hash.h"

namespace {

constexpr size_t GuidBytes = 16;

}  // namespace

std::string NewGuid() {
    std::array<uint8_t, GuidBytes> bytes;
    if (RAND_bytes(bytes.data(), GuidBytes) != 1) throw std::runtime_error("the system has no source of randomness");
    // A byte of 0xB7 becomes 0x47, so the 13th digit is always 4.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4: random
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the variant of RFC 4122
    return ToHex(bytes);
}

bool IsGuid(std::string_view text) {
    return text.size() == 2 * GuidBytes && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}
