#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/math/Color.h"
#include "core/math/Vector.h"

/// A value in one of our own content files. Reading it as something that it is not throws an `AssetError` that
/// names the file and the field:
///
///     const ContentNode sky = ContentNode::Load("skies.json")["skies"].Items()[0];
///     const Color zenith = sky["zenith"].As<Color>();
///     const float clouds = sky.Get("clouds", 0.5f);
class ContentNode {
public:
    /// Reads a file under assets/.
    static ContentNode Load(std::string_view assetName);
    static ContentNode Parse(std::string_view text, std::string_view fileName);

    /// A member that must be there.
    ContentNode operator[](std::string_view key) const;
    std::optional<ContentNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }

    /// T is bool, int, float, std::string, a vector (an array of numbers) or a `Color` ("#RRGGBB", "#RRGGBBAA").
    template <class T>
    T As() const;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    /// The value that stands beside this text in the table.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;

    std::vector<ContentNode> Items() const;
    /// The items of a member, and none when it is absent.
    std::vector<ContentNode> Items(std::string_view key) const;
    /// An object's members, sorted by name.
    std::vector<std::pair<std::string, ContentNode>> Members() const;

    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;

    /// Refuses other members, so that a misspelt one does not pass for absent.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    ContentNode(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field);
    ContentNode Child(const nlohmann::json& child, std::string childField) const;
    ContentNode Member(std::string_view key, const nlohmann::json& member) const;

    std::shared_ptr<const nlohmann::json> value;  ///< Keeps the whole document alive.
    std::string file;
    std::string field;
};

// clang-format off
template <> bool ContentNode::As() const;
template <> int ContentNode::As() const;
template <> float ContentNode::As() const;
template <> std::string ContentNode::As() const;
template <> Vector2 ContentNode::As() const;
template <> Vector3 ContentNode::As() const;
template <> Vector4 ContentNode::As() const;
template <> Color ContentNode::As() const;
// clang-format on

template <class T>
T ContentNode::OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    const auto text = As<std::string>();
    for (const auto& [name, choice] : choices) {
        if (name == text) return choice;
    }
    Fail("unknown value \"" + text + "\"");
}
