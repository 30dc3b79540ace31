/*
 * Forks, moves the child into a new network namespace and executes the same program there with a
 * filter for the current test alone. An environment variable tells the restarted test that it is
 * inside. A pipe tells the parent which way it went: text in it is the reason why the test could
 * not be started, and an empty pipe means that the exit status counts.
 */
#include "support/OwnNetwork.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>

#include "core/FileDescriptor.h"

namespace {

constexpr const char* InsideVariable = "VELMORA_TEST_IN_OWN_NETWORK";
constexpr uint32_t HostPrefixBits = 128;

/// The kernel's `in6_ifreq`, which no C library header declares.
struct Ipv6AddressRequest {
    // The fields lie in the order and sizes that SIOCSIFADDR reads on an IPv6 socket.
    in6_addr address;
    uint32_t prefixLength;
    int interfaceIndex;
};

bool Write(const char* file, const std::string& text) {
    const FileDescriptor opened(open(file, O_WRONLY | O_CLOEXEC));
    return opened && opened.WriteAll(text);
}

std::string Failed(const char* what) {
    return fmt::format("{}: {}", what, std::strerror(errno));
}

/// On the loopback device, where no address waits for duplicate detection.
std::string AddIpv6Addresses(const std::vector<in6_addr>& addresses) {
    const FileDescriptor control(socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    for (const in6_addr& address : addresses) {
        Ipv6AddressRequest request{address, HostPrefixBits, static_cast<int>(if_nametoindex("lo"))};
        if (!control || ioctl(control.Get(), SIOCSIFADDR, &request) != 0) return Failed("No IPv6 address can be added");
    }
    return {};
}

/// In the child, which alone has the one thread that a user namespace needs. Gives the reason when it fails.
std::string EnterOwnNetwork(uid_t user, gid_t group, const std::vector<in6_addr>& addresses) {
    // Enough for root; without that privilege the call fails and a user namespace has to come with
    // the network.
    if (unshare(CLONE_NEWNET) != 0) {
        // An unprivileged process may write gid_map only once setgroups is denied, hence the
        // order. For user 1000 the uid map is "0 1000 1": one id, 0 inside and 1000 outside.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return Failed("No network namespace can be made here");
        // Root inside, so as to configure the network, and this user outside.
        if (!Write("/proc/self/setgroups", "deny") || !Write("/proc/self/uid_map", fmt::format("0 {} 1", user)) ||
            !Write("/proc/self/gid_map", fmt::format("0 {} 1", group)))
            return Failed("The user namespace cannot be mapped");
    }
    const FileDescriptor control(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ifreq loopback{};
    std::strcpy(loopback.ifr_name, "lo");
    if (!control || ioctl(control.Get(), SIOCGIFFLAGS, &loopback) != 0) return Failed("No loopback device");
    // The loopback device of a new namespace starts down. The flags were read first so that the
    // others stay as they are.
    loopback.ifr_flags |= IFF_UP;
    if (ioctl(control.Get(), SIOCSIFFLAGS, &loopback) != 0) return Failed("The loopback device cannot be brought up");
    return AddIpv6Addresses(addresses);
}

}  // namespace

bool OwnNetwork::IsInside() {
    return std::getenv(InsideVariable) != nullptr;
}

std::optional<int> OwnNetwork::RunCurrentTest(const std::vector<std::string>& ipv6Addresses, std::string& whyNot) {
    std::vector<in6_addr> addresses(ipv6Addresses.size());
    for (size_t i = 0; i < addresses.size(); ++i) {
        // Parsed before the fork, so that a malformed address throws in the test instead of
        // becoming a reason to skip.
        if (inet_pton(AF_INET6, ipv6Addresses[i].c_str(), &addresses[i]) != 1)
            throw std::invalid_argument("Not an IPv6 address: " + ipv6Addresses[i]);
    }
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    int reasons[2];
    // Close-on-exec lets a successful execl close the child's writing end, which the parent sees
    // as an end without text.
    if (pipe2(reasons, O_CLOEXEC) != 0) throw std::runtime_error(Failed("No pipe"));
    const FileDescriptor reading(reasons[0]);
    FileDescriptor writing(reasons[1]);
    // Taken before the child enters a user namespace, where its ids are unmapped until the maps
    // are written.
    const uid_t user = getuid();
    const gid_t group = getgid();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error(Failed("No child process"));
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::string failure = EnterOwnNetwork(user, group, addresses);
        if (failure.empty() && setenv(InsideVariable, "1", 1) == 0) {
            execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), nullptr);
            failure = Failed("The test program cannot be started again");
        }
        writing.WriteAll(failure);
        // Leaves without running the exit handlers or flushing the buffers that were copied from
        // the parent.
        _exit(1);
    }
    // While the parent held its own writing end, the read below would never come to an end.
    writing.Close();
    std::array<char, 512> buffer;
    for (ssize_t size; (size = read(reading.Get(), buffer.data(), buffer.size())) != 0;) {
        if (size > 0) whyNot.append(buffer.data(), size);
        if (size < 0 && errno != EINTR) break;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!whyNot.empty()) return std::nullopt;
    // A death by signal becomes a nonzero status as in a shell: SIGKILL, 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void OwnNetwork::ExpectPassesInside(const std::vector<std::string>& ipv6Addresses) {
    std::string whyNot;
    const std::optional<int> status = RunCurrentTest(ipv6Addresses, whyNot);
    if (!status) GTEST_SKIP() << whyNot;
    EXPECT_EQ(*status, 0) << "The test failed in a network of its own; its output is above";
}
