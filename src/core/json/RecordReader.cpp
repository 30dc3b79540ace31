/*
 * Parses JSON text into a tree and takes typed values out of it, throwing JsonError where the text
 * or a value does not fit. Parse checks the nesting depth before the library builds anything, and
 * the typed getters check a value's kind before they hand out a result.
 */
#include "core/json/RecordReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Runs before the parser, so that a hostile text never becomes a deep tree.
void CheckNesting(std::string_view text) {
    int64_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets inside a string do not count. There a backslash also skips the next character,
        // so an escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > RecordReader::MaxNesting)
            throw JsonError(fmt::format("nested deeper than {} levels", RecordReader::MaxNesting));
    }
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Beyond this, a double no longer tells neighboring integers apart.
constexpr double MaxExactInteger = 0x1p53;

}  // namespace

namespace RecordReader {

nlohmann::json Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return nullptr;
    CheckNesting(text);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
    // The exact key goes first: with "Score" and "score" both present, asking for "score" finds
    // the latter.
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (std::ranges::equal(member.key(), name, {}, LowerAscii, LowerAscii)) return &*member;
    }
    return nullptr;
}

bool Bool(const nlohmann::json& value) {
    if (!value.is_boolean()) Reject(value, "true or false");
    return value.get<bool>();
}

int64_t Integer(const nlohmann::json& value, int64_t min, int64_t max) {
    if (!value.is_number()) Reject(value, "an integer");
    const double real = value.get<double>();
    // 3.0 passes as 3 but 3.5 does not. Whole floats above 2^53, such as 1e16, are refused too,
    // which also keeps the conversion below within int64_t.
    if (value.is_number_float() && (std::trunc(real) != real || std::abs(real) > MaxExactInteger))
        Reject(value, "an integer");
    const auto integer = value.get<int64_t>();
    // An unsigned value above the int64_t maximum turns negative here: 18446744073709551615
    // becomes -1, which a minimum of -1 would let through.
    const bool wrapped = value.is_number_unsigned() && integer < 0;
    if (wrapped || integer < min || integer > max)
        throw JsonError(fmt::format("{} overflows the range {} to {}", value.dump(), min, max));
    return integer;
}

double Real(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    // These are the names RecordWriter puts in place of non-finite numbers; other text falls
    // through to Reject.
    if (value == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<double>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<double>::infinity();
    Reject(value, "a number");
}

const std::string& Text(const nlohmann::json& value) {
    if (!value.is_string()) Reject(value, "a text");
    // The reference points into the tree and lasts only as long as value does.
    return value.get_ref<const std::string&>();
}

std::string_view KindOf(const nlohmann::json& value) {
    if (value.is_structured()) return value.is_object() ? "Object" : "Array";
    if (value.is_number()) return value.is_number_float() ? "Float" : "Integer";
    if (value.is_string()) return "String";
    return value.is_boolean() ? "Boolean" : "Null";
}

void Reject(const nlohmann::json& value, std::string_view expected) {
    throw JsonError(fmt::format("expected {}, found {}", expected, KindOf(value)));
}

void RethrowInside(std::string_view member, const JsonError& error) {
    throw JsonError(fmt::format("{}: {}", member, error.what()));
}

}  // namespace RecordReader
