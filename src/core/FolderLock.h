#pragma once

#include <filesystem>
#include <string>

#include "core/FileDescriptor.h"

/// A folder held against every other process that asks for it, for as long as this object lives. The hold is the
/// system's lock on the file "lock" in the folder, so that it ends with the process, also on a crash.
class FolderLock {
public:
    /// Creates the folder if need be. Throws `std::runtime_error`, naming the folder, when it cannot be written, and
    /// with `whenHeld` when another process holds it.
    FolderLock(const std::filesystem::path& folder, const std::string& whenHeld);

private:
    FileDescriptor file;
};
