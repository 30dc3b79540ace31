#include "server/http/Peers.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <array>

#include "server/http/Request.h"

bool PeerRule::IsOutsider(std::string_view peer) const {
    return !(loopbackIsOwn && IsLoopback(peer));
}

std::string PeerRule::HostOf(std::string_view peer) {
    constexpr std::string_view MappedPrefix = "::ffff:";
    if (peer.starts_with(MappedPrefix) && peer.find('.') != peer.npos) peer.remove_prefix(MappedPrefix.size());
    const std::string text(peer);
    std::array<unsigned char, 16> address{};
    if (inet_pton(AF_INET6, text.c_str(), address.data()) != 1) return text;
    constexpr size_t PrefixBytes = 8;
    std::string key;
    for (size_t i = 0; i < PrefixBytes; i += 2) key += fmt::format("{:x}:", address[i] << 8 | address[i + 1]);
    return key + ":/64";
}
