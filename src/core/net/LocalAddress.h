#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

/// One of this host's own addresses, as told with a datagram that came to it, so that the answer can leave from that
/// address. A host with several addresses would otherwise answer from whichever the system picks for the peer, and a
/// peer whose socket is connected to the address it called drops that answer. An empty one lets the system choose.
class LocalAddress {
public:
    /// Room for the control message of either version of IP, aligned as the system needs it.
    union Control {
        cmsghdr header;
        char bytes[CMSG_SPACE(sizeof(in6_pktinfo))];
    };

    /// Has the socket, of that family, tell every datagram's local address.
    static void AskToBeTold(int socket, int family);
    /// The address told with a datagram that `recvmsg` has filled in; empty when none is told.
    static LocalAddress Told(msghdr& received);

    /// Names the address, in the control buffer, as the source of a datagram that `sendmsg` is to send from the
    /// socket that told it; leaves the datagram alone when empty.
    void Name(msghdr& toSend, Control& control) const;

private:
    /// Of the control message: AF_INET for `in_pktinfo`, AF_INET6 for `in6_pktinfo`, which an IPv6 socket also
    /// uses for an IPv4 peer, with the address mapped into IPv6.
    int family = AF_UNSPEC;
    in6_addr address{};  ///< Or, in its first bytes, an `in_addr`.
    int interface = 0;   ///< Kept for a link-local IPv6 address only, which needs it.
};
