#pragma once

#include <string>
#include <string_view>

/// A name that is safe on every file system: runs of unwanted characters and trailing dots become "_", the ends are
/// trimmed, and a name with nothing left is "untitled".
std::string SanitizeFileName(std::string_view name);

/// Whether a path made with this name could point outside its folder.
bool CanLeaveFolder(std::string_view name);
