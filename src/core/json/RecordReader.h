#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Text that is not JSON, or JSON that does not fit the record. The message names the member.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The checked steps that records are read with. Each throws JsonError.
namespace RecordReader {

constexpr int MaxNesting = 64;

/// Blank text is null. Nesting beyond MaxNesting is an error.
nlohmann::json Parse(std::string_view text);

/// The member with exactly this key, else one whose key differs only in letter case, else null.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name);

bool Bool(const nlohmann::json& value);
int64_t Integer(const nlohmann::json& value, int64_t min, int64_t max);
double Real(const nlohmann::json& value);
const std::string& Text(const nlohmann::json& value);

/// "Object", "Array", "String", "Integer", "Float", "Boolean" or "Null".
std::string_view KindOf(const nlohmann::json& value);

[[noreturn]] void Reject(const nlohmann::json& value, std::string_view expected);
[[noreturn]] void RethrowInside(std::string_view member, const JsonError& error);

}  // namespace RecordReader
