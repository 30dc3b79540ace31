#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "core/FileDescriptor.h"

struct ProcessOptions {
    bool pipeInput = false;   ///< Otherwise the child reads nothing.
    bool pipeOutput = false;  ///< Otherwise its output is dropped.
    /// Where its standard error goes; empty shares ours.
    std::string errorFile;
    /// The child is sent `parentEndSignal` when the thread that started it ends, also by a crash.
    bool endsWithParent = true;
    int parentEndSignal = SIGTERM;
};

/// A child program, started from an argument list and never through a shell. One that still runs when this object
/// goes is killed.
class Process {
public:
    /// The first argument is the program, looked up on the PATH unless it holds a slash. Throws `std::system_error`
    /// when it cannot be started.
    explicit Process(const std::vector<std::string>& arguments, const ProcessOptions& options = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t Id() const { return id; }

    /// Close the input to tell the child that no more is coming.
    FileDescriptor input;
    FileDescriptor output;

    /// The next line of the output without its end; nothing when the output ends or the time is up.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

    void Signal(int signal);

    /// The exit status (128 plus the signal for a killed child), or nothing while it still runs.
    std::optional<int> Wait(std::chrono::milliseconds timeout = {});

    /// Lets the child run on by itself.
    void Detach();

private:
    pid_t id = 0;
    std::optional<int> status;
    std::string unreadOutput;
};
