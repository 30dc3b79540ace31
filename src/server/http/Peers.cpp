#include "server/http/Peers.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "server/http/Request.h"

bool PeerRule::IsOutsider(std::string_view peer) const {
    return !(loopbackIsOwn && IsLoopback(peer));
}

namespace {

/// An IPv4 address (also one mapped into IPv6) as it is, an IPv6 address by the prefix of that many bits, which
/// is a multiple of 8.
std::string PrefixOf(std::string_view peer, size_t bits) {
    constexpr std::string_view MappedPrefix = "::ffff:";
    if (peer.starts_with(MappedPrefix) && peer.find('.') != peer.npos) peer.remove_prefix(MappedPrefix.size());
    const std::string text(peer);
    std::array<unsigned char, 16> address{};
    if (inet_pton(AF_INET6, text.c_str(), address.data()) != 1) return text;
    std::fill(address.begin() + static_cast<ptrdiff_t>(bits / 8), address.end(), 0);
    std::string key;
    for (size_t i = 0; i < 8; i += 2) key += fmt::format("{:x}:", address[i] << 8 | address[i + 1]);
    return fmt::format("{}:/{}", key, bits);
}

}  // namespace

std::string PeerRule::HostOf(std::string_view peer) {
    return PrefixOf(peer, 64);
}

std::string PeerRule::LineOf(std::string_view peer) {
    return PrefixOf(peer, 56);
}
