/*
 * Takes a command apart from either end. `unread` is a view of the caller's text, which must
 * outlive the object; it is kept free of blanks at both ends, so an empty view means that nothing
 * is left.
 */
#include "app/drive/CommandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view Blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string Required(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("a word is missing");
    return std::string(text);
}

// The whole word has to be a number: 12x stops short of its end and is refused, and nan fails the
// range comparisons.
template <class T>
T ParseWithin(const std::string& word, T min, T max) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc() && end == word.data() + word.size() && value >= min && value <= max) return value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, min, max));
}

}  // namespace

CommandLine::CommandLine(std::string_view line) : unread(Trimmed(line)) {}

std::string CommandLine::Word() {
    const std::string word = Required(unread.substr(0, unread.find_first_of(Blanks)));
    unread = Trimmed(unread.substr(word.size()));
    return word;
}

std::string CommandLine::LastWord() {
    // Without a blank, `npos + 1` wraps round to 0 and the whole text is the word.
    const std::string word = Required(unread.substr(unread.find_last_of(Blanks) + 1));
    unread = Trimmed(unread.substr(0, unread.size() - word.size()));
    return word;
}

std::string CommandLine::Rest() {
    return Required(std::exchange(unread, {}));
}

double CommandLine::Number(double min, double max) {
    return ParseWithin(Word(), min, max);
}

int CommandLine::Integer(int min, int max) {
    return ParseWithin(Word(), min, max);
}
