#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

#include <fmt/format.h>

/// A process's resident memory in MiB, as the kernel counts it.
inline double ResidentMiB(pid_t process = getpid()) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The most resident memory that the process has had, in MiB.
inline double PeakResidentMiB(pid_t process = getpid()) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}
