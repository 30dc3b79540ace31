#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The stream is something that the reader does not handle. The file may well be sound.
class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes are no object stream at all, or end before it does.
class UndecodableStream : public StreamError {
public:
    using StreamError::StreamError;
};

/// What a class named in a stream stands for. Nothing else is ever made from a name.
enum class OldType { MoneyData, CustomData, SettingsData, LevelData, LevelTransform, IntList };

namespace TypeRedirectBinder {

/// Earlier versions had these records in changing namespaces, so a part of the name decides. Throws `StreamError`.
OldType BindToType(std::string_view typeName);

}  // namespace TypeRedirectBinder

/// The objects of a binary stream in the published [MS-NRBF] format, as plain data. Objects refer to each other by id
/// and are never linked, so a circle of references is harmless.
struct ObjectStream {
    struct Reference {
        int32_t id;
    };
    /// A primitive of a type that no old record has.
    struct OtherPrimitive {};
    using Value = std::variant<std::nullptr_t, bool, int32_t, float, OtherPrimitive, Reference>;

    struct Class {
        OldType type;
        std::map<std::string, size_t, std::less<>> memberIndexes;
        /// For each member, the type of a primitive that is stored bare, or 0 for a record.
        std::vector<uint8_t> primitiveTypes;
    };
    struct Instance {
        std::shared_ptr<const Class> layout;
        std::vector<Value> members;
    };
    using Array = std::vector<Value>;
    using Object = std::variant<std::string, Instance, Array>;

    /// Takes time and memory in proportion to the bytes, whatever lengths they claim. Throws `StreamError`.
    static ObjectStream Read(std::string_view bytes);

    Value root;
    std::map<int32_t, Object> objects;  ///< Every reference has its object here.
};
