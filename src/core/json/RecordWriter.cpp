/*
 * Appends JSON tokens to one string, with needsComma telling whether the next token follows a
 * sibling. Opening a bracket or key clears it; finishing a value or bracket sets it.
 */
#include "core/json/RecordWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

void RecordWriter::Key(std::string_view name) {
    // Open adds the comma due before the key and leaves none due before its value.
    Open('"');
    text.append(name).append("\":");
}

void RecordWriter::Integer(int64_t value) {
    Token(fmt::format_int(value).c_str());
}

template <class T>
void RecordWriter::WriteReal(T value) {
    if (!std::isfinite(value)) {
        Text(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    const std::string shortest = fmt::to_string(value);
    Token(shortest);
    // A whole number such as 1 becomes 1.0, so it reads back as a float; 1e+20 already shows that
    // it is one.
    if (shortest.find_first_of(".e") == std::string::npos) text += ".0";
}

void RecordWriter::Real(float value) {
    WriteReal(value);
}

void RecordWriter::Real(double value) {
    WriteReal(value);
}

void RecordWriter::Text(std::string_view value) {
    Token(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void RecordWriter::Token(std::string_view token) {
    if (needsComma) text += ',';
    text += token;
    needsComma = true;
}

void RecordWriter::Open(char bracket) {
    Token({&bracket, 1});
    needsComma = false;
}

void RecordWriter::Close(char bracket) {
    text += bracket;
    needsComma = true;
}
