#include "support/LoopbackAddresses.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

LoopbackAddresses::LoopbackAddresses(std::vector<std::string> givenAddresses) : addresses(std::move(givenAddresses)) {
    for (const std::string& address : addresses) {
        if (!address.starts_with("2001:db8:")) throw std::invalid_argument("Not a documentation address: " + address);
    }
    isAdded = Run("add");
    if (!isAdded) Run("del");  // whichever were added before one failed
}

LoopbackAddresses::LoopbackAddresses(std::vector<std::string> hosts, const std::string& beside)
    : LoopbackAddresses([&] {
          hosts.push_back(beside);
          return std::move(hosts);
      }()) {}

LoopbackAddresses::~LoopbackAddresses() {
    if (isAdded) Run("del");
}

bool LoopbackAddresses::Run(const char* operation) const {
    // One process for all: "nodad", since a test cannot wait for duplicate detection, and "-force" to go on past a
    // line that fails, so that a removal removes all that are there.
    FILE* batch = popen("ip -6 -force -batch - >/dev/null 2>&1", "w");
    if (!batch) return false;
    for (const std::string& address : addresses)
        fmt::print(batch, "addr {} {}/128 dev lo{}\n", operation, address,
                   std::string_view(operation) == "add" ? " nodad" : "");
    return pclose(batch) == 0;
}

std::vector<std::string> HostsOfOneLine(std::string_view line, int count) {
    std::vector<std::string> hosts;
    for (int i = 0; i < count; ++i) hosts.push_back(fmt::format("{}{:02x}::1", line, i));
    return hosts;
}
