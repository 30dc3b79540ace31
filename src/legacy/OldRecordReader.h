#pragma once

#include <optional>

#include "core/Unicode.h"
#include "core/json/Record.h"
#include "legacy/ObjectStream.h"

/// Fills the old records from a stream's objects, member by member of their `RECORD_FIELDS`. A member that the stream
/// lacks stays zero, one that the record lacks is ignored, and one of another type throws `StreamError`. It follows
/// the record's shape and not the stream's, so it always comes to an end.
class OldRecordReader {
public:
    /// Nothing for a stream whose root is null.
    template <class T>
    static std::optional<T> Read(std::string_view bytes) {
        const ObjectStream stream = ObjectStream::Read(bytes);
        std::optional<T> record;
        OldRecordReader(stream).Fill(stream.root, record);
        return record;
    }

private:
    using Value = ObjectStream::Value;

    /// How a list of integers is stored: an array with room to spare, and how much of it is in use.
    struct StoredList {
        static constexpr OldType Type = OldType::IntList;
        std::optional<std::vector<std::optional<int>>> _items;
        int _size = 0;
        RECORD_FIELDS(_items, _size)
    };

    explicit OldRecordReader(const ObjectStream& stream) : stream(stream) {}

    template <class T>
    static const T& Expect(const auto& variant) {
        if (const T* value = std::get_if<T>(&variant)) return *value;
        throw StreamError("A member has the wrong type");
    }

    template <class T>
    const T& Follow(const Value& value) const {
        return Expect<T>(stream.objects.at(Expect<ObjectStream::Reference>(value).id));
    }

    template <class T>
        requires std::is_arithmetic_v<T>
    void Fill(const Value& value, T& number) const {
        number = Expect<T>(value);
    }

    void Fill(const Value& value, std::string& text) const { text = Unicode::ToValidUtf8(Follow<std::string>(value)); }

    template <class T>
    void Fill(const Value& value, std::optional<T>& optional) const {
        if (!std::holds_alternative<std::nullptr_t>(value)) Fill(value, optional.emplace());
    }

    template <class T>
    void Fill(const Value& value, std::vector<std::optional<T>>& array) const {
        for (const Value& item : Follow<ObjectStream::Array>(value)) Fill(item, array.emplace_back());
    }

    /// An absent list is an empty one.
    void Fill(const Value& value, std::vector<int>& list) const {
        std::optional<StoredList> stored;
        Fill(value, stored);
        if (!stored || stored->_size == 0) return;
        if (!stored->_items || stored->_size < 0 || stored->_size > std::ssize(*stored->_items)) {
            throw StreamError("A list is longer than its items");
        }
        for (int i = 0; i < stored->_size; ++i) list.push_back((*stored->_items)[i].value_or(0));
    }

    template <HasRecordFields T>
    void Fill(const Value& value, T& record) const {
        const auto& instance = Follow<ObjectStream::Instance>(value);
        if (instance.layout->type != T::Type) throw StreamError("An object is a record of another type");
        ForEachField(record, [&](std::string_view name, auto& member) {
            const auto index = instance.layout->memberIndexes.find(name);
            if (index != instance.layout->memberIndexes.end()) Fill(instance.members[index->second], member);
        });
    }

    const ObjectStream& stream;
};
