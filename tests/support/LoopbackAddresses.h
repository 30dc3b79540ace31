#pragma once

#include <string>
#include <vector>

/// IPv6 addresses of the documentation prefix (2001:db8::/32) added to the loopback device for as long as it lives,
/// so that a test can speak from many hosts of one home line. Adding them takes root, as in CI; elsewhere `IsAdded`
/// is false and the test skips.
class LoopbackAddresses {
public:
    explicit LoopbackAddresses(std::vector<std::string> addresses);
    ~LoopbackAddresses();
    LoopbackAddresses(const LoopbackAddresses&) = delete;
    LoopbackAddresses& operator=(const LoopbackAddresses&) = delete;

    bool IsAdded() const { return isAdded; }

private:
    /// False when a line of the batch failed.
    bool Run(const char* operation) const;

    std::vector<std::string> addresses;
    bool isAdded = false;
};
