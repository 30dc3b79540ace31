/*
 * Wraps OpenSSL's SHA-256 and HMAC, which throw here on failure, along with hexadecimal output and
 * a comparison for secrets.
 */
#include "core/Hash.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

std::string ToHex(ByteView bytes) {
    // The format applies to each byte, and its padding keeps the length fixed: 10 becomes "0a".
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Sha256Hex(std::string_view text) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    if (!SHA256(AsBytes(text).data(), text.size(), digest.data())) throw std::runtime_error("SHA-256 is unavailable");
    return ToHex(digest);
}

Bytes HmacSha256(ByteView key, std::string_view text) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(text).data(), text.size(), digest.data(),
              nullptr))
        throw std::runtime_error("HMAC-SHA256 is unavailable");
    return digest;
}

bool FixedTimeEquals(ByteView a, ByteView b) {
    // The sizes are compared first, since CRYPTO_memcmp reads the same count from both; it goes
    // through all of those bytes even after a difference.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
