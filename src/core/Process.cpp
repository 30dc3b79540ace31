/*
 * Starts a child program with fork and exec, joins its standard streams to pipes, `/dev/null` or a
 * file, and then reads its lines and collects its exit. A separate pipe carries a failed exec back
 * to the constructor, which throws it. Once `status` is set, the child has been reaped or let go,
 * and the other methods no longer touch its id, which the system may give to another process.
 */
#include "core/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <system_error>
#include <thread>

using namespace std::chrono;

namespace {

// `waitpid` has no timeout, so `Wait` asks again at this interval.
constexpr milliseconds ExitPollInterval{2};

struct Pipe {
    Pipe() {
        int ends[2];
        // Close-on-exec keeps these ends out of executed programs. A stray copy of a write end
        // would keep its reader from seeing the end of the data.
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "Cannot make a pipe");
        readEnd = FileDescriptor(ends[0]);
        writeEnd = FileDescriptor(ends[1]);
    }

    FileDescriptor readEnd;
    FileDescriptor writeEnd;
};

/// Runs in the forked child, where only plain system calls are safe. It reports a failure through the pipe.
[[noreturn]] void BecomeChild(char* const* argv, const ProcessOptions& options, pid_t parent, const Pipe& input,
                              const Pipe& output, const Pipe& failure) {
    // The parent may have ended before `prctl` took effect, and then no signal would come. A
    // changed parent id shows that.
    if (options.endsWithParent && (prctl(PR_SET_PDEATHSIG, options.parentEndSignal) != 0 || getppid() != parent))
        _exit(1);
    // An ignored signal stays ignored across exec, so the default is restored for the child.
    std::signal(SIGPIPE, SIG_DFL);
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    // The copies that `dup2` makes are not close-on-exec, so they outlive the exec.
    dup2(options.pipeInput ? input.readEnd.Get() : nothing, STDIN_FILENO);
    dup2(options.pipeOutput ? output.writeEnd.Get() : nothing, STDOUT_FILENO);
    if (!options.errorFile.empty()) {
        dup2(open(options.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
    }
    // Returns only on failure. On success the exec closes the write end of `failure`, which the
    // parent reads as the end of the data.
    execvp(argv[0], argv);
    const int code = errno;
    failure.writeEnd.WriteAll({reinterpret_cast<const char*>(&code), sizeof code});
    _exit(127);
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    Pipe toChild, fromChild, failure;
    const pid_t parent = getpid();
    id = fork();
    if (id == 0) BecomeChild(argv.data(), options, parent, toChild, fromChild, failure);

    // Keeps the error of a failed fork before `Close` can change `errno`.
    int code = errno;
    failure.writeEnd.Close();
    // Blocks until the exec has succeeded, which reads 0 bytes, or the child has sent its `errno`.
    // Our own write end must be closed by now, or the read would never end.
    if (id < 0 || read(failure.readEnd.Get(), &code, sizeof code) > 0) {
        // The destructor does not run when the constructor throws, so the failed child is reaped
        // here.
        if (id > 0) waitpid(id, nullptr, 0);
        throw std::system_error(code, std::generic_category(), "Cannot start " + arguments.front());
    }
    if (options.pipeInput) input = std::move(toChild.writeEnd);
    if (options.pipeOutput) output = std::move(fromChild.readEnd);
}

Process::~Process() {
    if (status) return;
    Signal(SIGKILL);
    waitpid(id, nullptr, 0);
}

std::optional<std::string> Process::ReadLine(milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    size_t end;
    // A part without a newline stays in `unreadOutput`, and the next call goes on from it.
    while ((end = unreadOutput.find('\n')) == std::string::npos) {
        // Rounds up so that the last fraction of a millisecond is waited for and not spun through.
        // A negative timeout would make `poll` wait forever, hence the floor of 0.
        const auto left = std::max(ceil<milliseconds>(deadline - steady_clock::now()), 0ms);
        pollfd readable{output.Get(), POLLIN};
        if (poll(&readable, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        std::array<char, 4096> buffer;
        const ssize_t count = read(output.Get(), buffer.data(), buffer.size());
        if (count <= 0) return std::nullopt;
        unreadOutput.append(buffer.data(), count);
    }
    std::string line = unreadOutput.substr(0, end);
    unreadOutput.erase(0, end + 1);
    return line;
}

void Process::Signal(int signal) {
    if (!status) kill(id, signal);
}

std::optional<int> Process::Wait(milliseconds timeout) {
    const auto deadline = steady_clock::now() + timeout;
    while (!status) {
        if (int code = 0; waitpid(id, &code, WNOHANG) == id) {
            // An exit with 3 gives 3; a death by SIGKILL, signal 9, gives 137.
            status = WIFEXITED(code) ? WEXITSTATUS(code) : 128 + WTERMSIG(code);
        } else if (steady_clock::now() < deadline) {
            std::this_thread::sleep_for(ExitPollInterval);
        } else {
            break;
        }
    }
    return status;
}

void Process::Detach() {
    // Setting `status` keeps the destructor from killing the child. The thread reaps it when it
    // ends, and holds a copy of the id because this object may be gone by then.
    if (!std::exchange(status, 0)) std::thread([child = id] { waitpid(child, nullptr, 0); }).detach();
}
