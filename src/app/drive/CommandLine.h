#pragma once

#include <string>
#include <string_view>

/// A driver command, read word by word. A word that is missing or malformed throws `std::invalid_argument`.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    bool AtEnd() const { return unread.empty(); }
    std::string Word();
    /// For a command that ends in a fixed word after a name with spaces in it.
    std::string LastWord();
    /// All that is left, spaces included.
    std::string Rest();

    double Number(double min, double max);
    int Integer(int min, int max);

private:
    std::string_view unread;
};
