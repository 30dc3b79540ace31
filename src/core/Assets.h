#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/FatalError.h"

/// Packaged content is missing or broken. The message names the file and, where there is one, the field.
class AssetError : public FatalError {
public:
    using FatalError::FatalError;
};

/// The read-only packaged files: assets/ and whatever the build generates from it. Names are relative, such as
/// "Maps/Rings.vlm".
namespace Assets {

/// Where the file is or would be.
std::filesystem::path Path(std::string_view name);

bool Exists(std::string_view name);

/// Throws `AssetError` when the file is missing.
std::string Read(std::string_view name);

/// The names of a folder's files with the given extension (".json"), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Assets
