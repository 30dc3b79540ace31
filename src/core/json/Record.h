/*
 * Converts values to and from JSON by choosing a codec for each type at compile time, so a record,
 * list or optional hands its parts to the codecs of their own types. Writing streams straight into
 * a RecordWriter, while reading first parses the text into a tree and then walks it. Mismatches
 * throw JsonError, and each enclosing record puts its member name in front of the message on the
 * way out.
 */
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <vector>

#include "core/Bytes.h"
#include "core/UtcTime.h"
#include "core/json/RecordFields.h"
#include "core/json/RecordReader.h"
#include "core/json/RecordWriter.h"

/// The JSON form of a type. Specialize it to give a type a form of its own, with
/// `static void Write(RecordWriter&, const T&)` and `static T Read(const nlohmann::json&)`.
template <class T>
struct JsonCodec;

/// Compact JSON, members in the order of their RECORD_FIELDS.
template <class T>
std::string ToJson(const T& value, NullMembers nulls = NullMembers::Omit) {
    RecordWriter writer(nulls);
    JsonCodec<T>::Write(writer, value);
    return writer.Take();
}

/// Nothing for a blank text or the literal null. Unknown members are ignored. Throws JsonError.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    // Parse gives null for blank text, and the optional codec turns that null into nothing, so
    // both cases leave by one path.
    return JsonCodec<std::optional<T>>::Read(RecordReader::Parse(text));
}

// A full specialization wins over the integral one below, which bool would match too.
template <>
struct JsonCodec<bool> {
    static void Write(RecordWriter& writer, bool value) { writer.Bool(value); }
    static bool Read(const nlohmann::json& json) { return RecordReader::Bool(json); }
};

template <std::integral T>
struct JsonCodec<T> {
    // Integer takes its bounds as int64_t, so a type with a larger maximum, such as uint64_t, is
    // refused at compile time.
    static_assert(std::in_range<int64_t>(std::numeric_limits<T>::max()));

    static void Write(RecordWriter& writer, T value) { writer.Integer(value); }
    static T Read(const nlohmann::json& json) {
        using Limits = std::numeric_limits<T>;
        // The cast loses nothing, since Integer has checked the range: for uint8_t, 255 passes and
        // 256 throws.
        return static_cast<T>(RecordReader::Integer(json, Limits::min(), Limits::max()));
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static void Write(RecordWriter& writer, T value) { writer.Real(value); }
    static T Read(const nlohmann::json& json) { return static_cast<T>(RecordReader::Real(json)); }
};

/// Enumerations travel as their numbers. A number without a name is kept.
template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Write(RecordWriter& writer, T value) { writer.Integer(static_cast<int64_t>(value)); }
    static T Read(const nlohmann::json& json) {
        return static_cast<T>(JsonCodec<std::underlying_type_t<T>>::Read(json));
    }
};

/// Null reads as the empty text.
template <>
struct JsonCodec<std::string> {
    static void Write(RecordWriter& writer, const std::string& value) { writer.Text(value); }
    static std::string Read(const nlohmann::json& json) {
        return json.is_null() ? std::string() : RecordReader::Text(json);
    }
};

/// Base64 text.
template <>
struct JsonCodec<Bytes> {
    static void Write(RecordWriter& writer, const Bytes& value);
    static Bytes Read(const nlohmann::json& json);
};

/// ISO 8601 text.
template <>
struct JsonCodec<UtcTime> {
    static void Write(RecordWriter& writer, UtcTime value);
    static UtcTime Read(const nlohmann::json& json);
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(RecordWriter& writer, const std::optional<T>& value) {
        if (value)
            JsonCodec<T>::Write(writer, *value);
        else
            writer.Null();
    }
    static std::optional<T> Read(const nlohmann::json& json) {
        // Null must be caught before the inner codec sees it: a plain string would read it as
        // empty text, and a number would throw.
        if (json.is_null()) return std::nullopt;
        return JsonCodec<T>::Read(json);
    }
};

/// Null reads as the empty list, and null entries are dropped.
template <class T>
struct JsonCodec<std::vector<T>> {
    static void Write(RecordWriter& writer, const std::vector<T>& items) {
        writer.BeginArray();
        for (const T& item : items) JsonCodec<T>::Write(writer, item);
        writer.EndArray();
    }
    static std::vector<T> Read(const nlohmann::json& json) {
        if (!json.is_array() && !json.is_null()) RecordReader::Reject(json, "a list");
        std::vector<T> items;
        // Null has size 0 and nothing to iterate, so it falls through to an empty list.
        items.reserve(json.size());
        for (const nlohmann::json& item : json) {
            if (!item.is_null()) items.push_back(JsonCodec<T>::Read(item));
        }
        return items;
    }
};

template <HasRecordFields T>
struct JsonCodec<T> {
    static void Write(RecordWriter& writer, const T& record) {
        writer.BeginObject();
        ForEachField(record, [&]<class Member>(std::string_view name, const Member& member) {
            // Only members with has_value, such as optionals, can be left out. The return must
            // come before Key, or a key would stand without a value.
            if constexpr (requires { member.has_value(); }) {
                if (!member && !writer.WritesNullMembers()) return;
            }
            writer.Key(name);
            JsonCodec<Member>::Write(writer, member);
        });
        writer.EndObject();
    }

    static T Read(const nlohmann::json& json) {
        if (!json.is_object()) RecordReader::Reject(json, "an object");
        T record;
        ForEachField(record, [&](std::string_view name, auto& member) { ReadMember(json, name, member); });
        return record;
    }

private:
    template <class Member>
    static void ReadMember(const nlohmann::json& object, std::string_view name, Member& member) {
        try {
            // A member that is present but null still goes to its codec, so null for an int
            // throws, while a missing int becomes 0. With AbsentFieldsKeepDefaults true, a missing
            // one keeps its initializer.
            if (const nlohmann::json* value = RecordReader::FindMember(object, name))
                member = JsonCodec<Member>::Read(*value);
            else if constexpr (!requires { requires T::AbsentFieldsKeepDefaults; })
                member = Member{};
        } catch (const JsonError& error) {
            // Names stack up from the inside out, as in "player: score: expected an integer, found
            // String". List positions are not part of it.
            RecordReader::RethrowInside(name, error);
        }
    }
};
