/*
 * Carries a datagram's local address from the control data of `recvmsg` to that of `sendmsg`. The
 * socket must first be set up by `AskToBeTold`; `Told` then extracts the address and `Name` writes
 * it as the source of an answer. Both versions of IP share one field, and `family` says how to
 * read it.
 */
#include "core/net/LocalAddress.h"

#include <cstring>

void LocalAddress::AskToBeTold(int socket, int family) {
    constexpr int On = 1;
    // An IPv6 socket tells an IPv4 datagram's address too, mapped into IPv6.
    if (family == AF_INET6)
        setsockopt(socket, IPPROTO_IPV6, IPV6_RECVPKTINFO, &On, sizeof On);
    else
        setsockopt(socket, IPPROTO_IP, IP_PKTINFO, &On, sizeof On);
}

LocalAddress LocalAddress::Told(msghdr& received) {
    LocalAddress local;
    for (cmsghdr* told = CMSG_FIRSTHDR(&received); told; told = CMSG_NXTHDR(&received, told)) {
        if (told->cmsg_level == IPPROTO_IP && told->cmsg_type == IP_PKTINFO) {
            in_pktinfo info;
            // Copied because `CMSG_DATA` need not be aligned for the structure.
            std::memcpy(&info, CMSG_DATA(told), sizeof info);
            // The address to answer from, also where the datagram came to a broadcast address.
            local.family = AF_INET;
            std::memcpy(&local.address, &info.ipi_spec_dst, sizeof info.ipi_spec_dst);
        } else if (told->cmsg_level == IPPROTO_IPV6 && told->cmsg_type == IPV6_PKTINFO) {
            in6_pktinfo info;
            std::memcpy(&info, CMSG_DATA(told), sizeof info);
            // No answer can come from a group's address.
            if (IN6_IS_ADDR_MULTICAST(&info.ipi6_addr)) continue;
            local.family = AF_INET6;
            local.address = info.ipi6_addr;
            // The same link-local address can exist on several links, so it needs its interface.
            // For other addresses 0 leaves the choice to routing.
            if (IN6_IS_ADDR_LINKLOCAL(&info.ipi6_addr)) local.interface = static_cast<int>(info.ipi6_ifindex);
        }
    }
    return local;
}

void LocalAddress::Name(msghdr& toSend, Control& control) const {
    if (family == AF_UNSPEC) return;
    control = {};
    // `toSend` now points into `control`, which must therefore outlive the call to `sendmsg`.
    toSend.msg_control = control.bytes;
    // `CMSG_FIRSTHDR` would depend on `msg_controllen`, which is set further down.
    cmsghdr* header = &control.header;
    if (family == AF_INET6) {
        const in6_pktinfo info{.ipi6_addr = address, .ipi6_ifindex = static_cast<unsigned>(interface)};
        *header = {.cmsg_len = CMSG_LEN(sizeof info), .cmsg_level = IPPROTO_IPV6, .cmsg_type = IPV6_PKTINFO};
        std::memcpy(CMSG_DATA(header), &info, sizeof info);
        // The space includes the padding after the data, the length in the header does not: on
        // 64-bit Linux 40 bytes against 36.
        toSend.msg_controllen = CMSG_SPACE(sizeof info);
    } else {
        in_pktinfo info{};
        std::memcpy(&info.ipi_spec_dst, &address, sizeof info.ipi_spec_dst);
        *header = {.cmsg_len = CMSG_LEN(sizeof info), .cmsg_level = IPPROTO_IP, .cmsg_type = IP_PKTINFO};
        std::memcpy(CMSG_DATA(header), &info, sizeof info);
        toSend.msg_controllen = CMSG_SPACE(sizeof info);
    }
}
