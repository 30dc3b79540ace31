#pragma once

#include <string>
#include <string_view>
#include <vector>

/// IPv6 addresses of the documentation prefix (2001:db8::/32) added to the loopback device for as long as it lives,
/// so that a test can speak from many hosts of one home line. Adding them takes root, as in CI; elsewhere `IsAdded`
/// is false and the test skips.
class LoopbackAddresses {
public:
    explicit LoopbackAddresses(std::vector<std::string> addresses);
    /// The hosts of a line and one host beside them.
    LoopbackAddresses(std::vector<std::string> hosts, const std::string& beside);
    ~LoopbackAddresses();
    LoopbackAddresses(const LoopbackAddresses&) = delete;
    LoopbackAddresses& operator=(const LoopbackAddresses&) = delete;

    bool IsAdded() const { return isAdded; }

    static constexpr std::string_view NotAdded = "2001:db8:: addresses cannot be added to lo here";

private:
    /// False when a line of the batch failed.
    bool Run(const char* operation) const;

    std::vector<std::string> addresses;
    bool isAdded = false;
};

/// The first host of each of `count` /64s of one home line (a /56) of the documentation prefix, such as
/// "2001:db8:56:100::1" for the line "2001:db8:56:1".
std::vector<std::string> HostsOfOneLine(std::string_view line, int count);
