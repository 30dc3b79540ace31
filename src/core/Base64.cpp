/*
 * Encodes and decodes with OpenSSL's block functions, into buffers sized beforehand.
 */
#include "core/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace {

bool IsInAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // OpenSSL's closing NUL lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    if (text.empty()) return Bytes();
    // OpenSSL takes padding anywhere and decodes it as zeros, so the shape is checked here.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    if (text.size() % 4 != 0 || !std::ranges::all_of(text.substr(0, text.size() - padding), IsInAlphabet))
        return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder fills whole groups: "TQ==" gives three bytes, of which the two for padding are
    // dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}
