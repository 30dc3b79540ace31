#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How the file names of earlier versions are understood.
namespace BinaryMigration {

/// Whether a library named the file, after an id.
bool IsGeneratedIdFileName(std::string_view name);

/// Whether a map from an old file may keep its id: the id must serve as a file name as it is, and must be free or
/// held by an earlier import of the same file.
bool CanKeepLegacyMapId(std::string_view legacyMapId, const std::optional<std::string>& nameHoldingId,
                        std::string_view filename);

/// Without a leading "yyyy-MM-dd_HH-mm-ss_".
std::string RemoveTimestampPrefix(std::string_view fileName);

}  // namespace BinaryMigration
