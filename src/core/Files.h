#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. Failures throw `std::system_error` with the path in the message.
namespace Files {

/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path);

enum class Access { Shared, OwnerOnly };

/// Writes the file in place, creating its folder.
void Write(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);

/// Writes `<path>.tmp`, flushes it to disk and swaps it in, so that a crash or a full disk leaves the old file or
/// the new one.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Shared);

/// The folder that holds the running program.
const std::filesystem::path& ProgramFolder();

}  // namespace Files
