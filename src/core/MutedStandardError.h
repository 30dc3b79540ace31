#pragma once

#include <fcntl.h>

#include "core/FileDescriptor.h"

/// Drops what is written to standard error while it lives. Libraries that probe for a device print pages about each
/// one that is not there, and we say it in one line ourselves.
class MutedStandardError {
public:
    MutedStandardError() { dup2(FileDescriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).Get(), STDERR_FILENO); }
    ~MutedStandardError() { dup2(original.Get(), STDERR_FILENO); }

private:
    FileDescriptor original{fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)};
};
