#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

/// Translates chat with a program that the server's owner names. The text goes to its standard input, and the
/// translation comes from its standard output.
struct Translator {
    /// The program and its arguments; empty for no translator. "{from}" and "{to}" stand for language codes such as
    /// "es", and "{from3}" and "{to3}" for their three-letter forms, such as "spa".
    std::vector<std::string> command;
    std::chrono::milliseconds timeLimit{5000};

    /// Nothing when the program fails, says nothing or takes too long, and for anything but plain language codes.
    std::optional<std::string> Translate(const std::string& text, const std::string& from, const std::string& to) const;
};
