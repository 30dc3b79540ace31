/*
 * Finds packaged files from the folder above the program's own, then reads or lists them. Path
 * decides between the two roots for all the other functions.
 */
#include "core/Assets.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Files.h"

namespace fs = std::filesystem;

fs::path Assets::Path(std::string_view name) {
    const fs::path root = Files::ProgramFolder().parent_path();
    const fs::path authored = root / "assets" / name;
    const fs::path generated = root / "generated" / name;
    // The authored file wins when both exist, and a name found in neither place also gives the
    // authored path.
    return !fs::exists(authored) && fs::exists(generated) ? generated : authored;
}

bool Assets::Exists(std::string_view name) {
    std::error_code unreadable;
    return fs::is_regular_file(Path(name), unreadable);
}

std::string Assets::Read(std::string_view name) {
    if (auto bytes = Files::Read(Path(name))) return std::move(*bytes);
    throw AssetError(fmt::format("assets/{}: the file is missing", name));
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code missingFolder;
    // With an error code passed in, a missing folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(Path(folder), missingFolder)) {
        if (entry.path().extension() == extension) names.push_back(fs::path(folder) / entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}
