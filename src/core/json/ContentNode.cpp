/*
 * Reads JSON content through light nodes, each a pointer into one shared document together with
 * the file's name and the path to the value. `Parse` makes the root, and `Child` makes the nodes
 * below it for `Find`, `Items` and `Members`. `As` checks the kind of a value before it converts
 * it, and problems found on the way go through `Fail`, which puts file and path in front of the
 * message.
 */
#include "core/json/ContentNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/Assets.h"

namespace {

template <class Vector>
Vector ReadVector(const ContentNode& node, const nlohmann::json& value) {
    const size_t size = Vector::length();
    // The array test must come first, since the size and the elements mean something else for
    // other kinds. `Fail` throws, so the loop below sees exactly `size` numbers.
    if (!value.is_array() || value.size() != size || !std::ranges::all_of(value, &nlohmann::json::is_number)) {
        node.Fail(fmt::format("expected {} numbers", size));
    }
    Vector result;
    for (size_t i = 0; i < size; ++i) result[i] = value[i].get<float>();
    return result;
}

}  // namespace

ContentNode::ContentNode(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field)
    : value(std::move(value)), file(std::move(file)), field(std::move(field)) {}

ContentNode ContentNode::Load(std::string_view assetName) {
    return Parse(Assets::Read(assetName), fmt::format("assets/{}", assetName));
}

ContentNode ContentNode::Parse(std::string_view text, std::string_view fileName) {
    try {
        // The empty path marks the root; `Member` and `Fail` leave out their separators for it.
        return {std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)), std::string(fileName), ""};
    } catch (const nlohmann::json::exception& error) {
        throw AssetError(fmt::format("{}: {}", fileName, error.what()));
    }
}

ContentNode ContentNode::Child(const nlohmann::json& child, std::string childField) const {
    // The new pointer shares ownership of the document but points at `child`, so nothing is
    // copied. `child` must therefore lie within that document.
    return {{value, &child}, file, std::move(childField)};
}

ContentNode ContentNode::Member(std::string_view key, const nlohmann::json& member) const {
    // Paths grow step by step: "skies", then "skies[0]" from `Items`, then "skies[0].zenith".
    return Child(member, field.empty() ? std::string(key) : fmt::format("{}.{}", field, key));
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (auto member = Find(key)) return std::move(*member);
    Fail(fmt::format("\"{}\" is missing", key));
}

// Nothing means an absent key only. A member that holds null is found, so `Get` does not use its
// fallback for it but fails in `As`.
std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    if (!value->is_object()) Fail("expected an object");
    const auto member = value->find(key);
    if (member == value->end()) return std::nullopt;
    return Member(key, *member);
}

std::vector<ContentNode> ContentNode::Items() const {
    if (!value->is_array()) Fail("expected a list");
    std::vector<ContentNode> items;
    for (const nlohmann::json& item : *value) items.push_back(Child(item, fmt::format("{}[{}]", field, items.size())));
    return items;
}

// A member that is present but no list still fails.
std::vector<ContentNode> ContentNode::Items(std::string_view key) const {
    const auto member = Find(key);
    return member ? member->Items() : std::vector<ContentNode>{};
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    if (!value->is_object()) Fail("expected an object");
    std::vector<std::pair<std::string, ContentNode>> members;
    for (const auto& member : value->items()) members.emplace_back(member.key(), Member(member.key(), member.value()));
    return members;
}

bool ContentNode::IsNumber() const {
    return value->is_number();
}

bool ContentNode::IsString() const {
    return value->is_string();
}

bool ContentNode::IsArray() const {
    return value->is_array();
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        // The member itself fails, so the message carries the path of the unknown field rather
        // than that of its object.
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("unknown field");
    }
}

void ContentNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}{}{}", file, field, field.empty() ? "" : ": ", problem));
}

template <>
bool ContentNode::As() const {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
}

template <>
int ContentNode::As() const {
    // A number written as 3.0 is refused as well, since it is parsed as floating point.
    if (!value->is_number_integer()) Fail("expected a whole number");
    return value->get<int>();
}

template <>
float ContentNode::As() const {
    // Whole numbers pass too, so a field may say 1 instead of 1.0.
    if (!value->is_number()) Fail("expected a number");
    return value->get<float>();
}

template <>
std::string ContentNode::As() const {
    if (!value->is_string()) Fail("expected a text");
    return value->get<std::string>();
}

template <>
Vector2 ContentNode::As() const {
    return ReadVector<Vector2>(*this, *value);
}

template <>
Vector3 ContentNode::As() const {
    return ReadVector<Vector3>(*this, *value);
}

template <>
Vector4 ContentNode::As() const {
    return ReadVector<Vector4>(*this, *value);
}

template <>
Color ContentNode::As() const {
    // A value that is no text already fails inside `As<std::string>`; the message below is for
    // texts that `FromHex` turns down.
    if (const auto color = Color::FromHex(As<std::string>())) return *color;
    Fail("expected a colour such as \"#FF8800\"");
}
