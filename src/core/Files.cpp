/*
 * Reads and writes whole files through POSIX calls and turns their failures into exceptions. Both
 * kinds of write share WriteNew; the atomic one aims it at a temporary file, then flushes and
 * renames that.
 */
#include "core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "core/FileDescriptor.h"
#include "core/ScopeExit.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* action, const fs::path& path) {
    // Saved first, since building the message may change errno.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), std::string(action) + " " + path.string());
}

FileDescriptor WriteNew(const fs::path& path, std::string_view bytes, Files::Access access) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The mode counts only when open creates the file; an existing one keeps its permissions.
    const mode_t mode = access == Files::Access::OwnerOnly ? 0600 : 0644;
    FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (!file) Fail("Cannot create", path);
    if (!file.WriteAll(bytes)) Fail("Cannot write", path);
    return file;
}

/// Makes a rename last through a power cut. Not every file system can, so a failure is no error.
void FlushFolderOf(const fs::path& path) {
    const FileDescriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.Get());
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    // ENOTDIR means that a parent in the path is no folder, so the file cannot exist either.
    if (!file && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file) Fail("Cannot open", path);

    std::string bytes;
    std::array<char, 65536> buffer;
    // Zero marks the end of the file and ends the loop. An error is -1, which enters the body,
    // where an interrupted read is simply repeated.
    while (const ssize_t count = read(file.Get(), buffer.data(), buffer.size())) {
        if (count > 0) bytes.append(buffer.data(), count);
        if (count < 0 && errno != EINTR) Fail("Cannot read", path);
    }
    return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes, Access access) {
    WriteNew(path, bytes, access);
}

void Files::WriteAtomically(const fs::path& path, std::string_view bytes, Access access) {
    const fs::path temporary = path.string() + ".tmp";
    // Set up before the write, so that a failure at any later step removes the partial file. After
    // a successful rename the temporary name is gone and unlink finds nothing.
    const ScopeExit removeLeftover([&] { unlink(temporary.c_str()); });
    const FileDescriptor file = WriteNew(temporary, bytes, access);
    // The bytes must reach the disk before the rename, or a power cut could leave the final name
    // on incomplete content.
    if (fsync(file.Get()) != 0) Fail("Cannot flush", temporary);
    if (rename(temporary.c_str(), path.c_str()) != 0) Fail("Cannot replace", path);
    FlushFolderOf(path);
}

const fs::path& Files::ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}
