/*
 * Finds test data from the program's own folder, whatever the working directory, and ties
 * temporary folders to an object's life.
 */
#include "support/TestFiles.h"

#include <cstdlib>
#include <system_error>

#include "core/Files.h"

std::filesystem::path TestData(std::string_view name) {
    return Files::ProgramFolder().parent_path() / "test-data" / name;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
