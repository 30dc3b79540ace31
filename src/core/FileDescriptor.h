/*
 * Closes its descriptor once: a move hands the number over and leaves -1, which stands for empty.
 */
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

/// Owns an open file, pipe or socket.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int number) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    ~FileDescriptor() { Close(); }

    // The parameter is taken by value, so after the swap it closes the descriptor held before.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }

    void Close() {
        // The number is forgotten as it is closed, since the system may soon give it to another
        // file.
        if (number >= 0) close(std::exchange(number, -1));
    }

    /// False on failure, with the reason in `errno`.
    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(number, bytes.data(), bytes.size());
            // An interrupted write is tried again, and a short one goes on with the remaining
            // bytes.
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

private:
    int number = -1;
};
