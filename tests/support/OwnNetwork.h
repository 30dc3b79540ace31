#pragma once

#include <optional>
#include <string>
#include <vector>

/// Runs the current test again in a child process that has a network of its own: a loopback device and nothing else,
/// with the IPv6 addresses that the test asks for, so that the test may listen on every address and nothing it sends
/// can leave. It takes root, as in CI, or else a user namespace, which most systems grant to anyone.
///
///     if (!OwnNetwork::IsInside()) return OwnNetwork::ExpectPassesInside({"2001:db8::1"});
class OwnNetwork {
public:
    /// Whether this process is the child.
    static bool IsInside();
    /// The child's exit status; nothing, with the reason, where no network of its own can be made.
    static std::optional<int> RunCurrentTest(const std::vector<std::string>& ipv6Addresses, std::string& whyNot);
    /// Runs the current test inside, and fails when it fails there or skips when no network can be made.
    static void ExpectPassesInside(const std::vector<std::string>& ipv6Addresses = {});
};
