/*
 * Turns the bytes of an object stream into a flat table of objects by id, in one forward pass.
 * After the header, records are read until the end marker. A record that holds others recurses
 * into them, and each object enters the table under its own id while its holder keeps only a
 * reference. Class layouts are remembered when first described, because later instances name them
 * by id alone. References may point forward, so they are collected on the way and checked at the
 * end.
 */
#include "legacy/ObjectStream.h"

#include <fmt/format.h>

#include "legacy/StreamCursor.h"

namespace {

using Value = ObjectStream::Value;
using Reference = ObjectStream::Reference;

// The values are the bytes of the file, read without a check, so a variable of this type may hold
// a number that is not listed. `HasId` compares ranges of them, so their order matters too.
enum class RecordKind : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class MemberKind : uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

constexpr uint8_t NoPrimitive = 0;
/// The old files nest two deep.
constexpr int DeepestNesting = 32;

// Good for one stream only: `Parse` uses up the cursor and moves the result out.
class Parser {
public:
    explicit Parser(std::string_view bytes) : cursor(bytes), nullsLeft(bytes.size()) {}

    ObjectStream Parse() {
        const int32_t rootId = ReadHeader();
        // The returned values are dropped here, since the objects are already in the table.
        for (RecordKind kind; (kind = NextKind()) != RecordKind::MessageEnd;) ReadRecord(kind, 0);
        // With a root id of 0 the root stays null, the first alternative of `Value`. Any other id
        // goes through `Refer`, so that the loop below checks it as well.
        if (rootId != 0) stream.root = Refer(rootId);
        // Readers look objects up with `at`. Without this check a dangling id would raise
        // `std::out_of_range` there, which is no `std::runtime_error` and would pass the handlers
        // of `OldBinaryProvider::TryLoad`.
        for (int32_t id : referencedIds) {
            if (!stream.objects.contains(id)) throw StreamError(fmt::format("Object {} is not in the stream", id));
        }
        return std::move(stream);
    }

private:
    int32_t ReadHeader() {
        const auto kind = cursor.Read<RecordKind>();
        const auto rootId = cursor.Read<int32_t>();
        cursor.Read<int32_t>();
        const auto major = cursor.Read<int32_t>();
        const auto minor = cursor.Read<int32_t>();
        // This type makes `TryLoad` report the file as corrupt. The plain `StreamError` used for
        // other refusals counts as a failure that a later version may overcome.
        if (kind != RecordKind::Header || major != 1 || minor != 0) throw UndecodableStream("There is no header");
        return rootId;
    }

    /// Passes over the names of libraries, which may stand before any record.
    RecordKind NextKind() {
        RecordKind kind;
        while ((kind = cursor.Read<RecordKind>()) == RecordKind::Library) {
            cursor.Read<int32_t>();
            cursor.ReadText();
        }
        return kind;
    }

    // Nulls, primitives and references are returned as they are; anything else is stored as an
    // object and returned as a reference to it. Top-level records have depth 0 and the contents of
    // each object one more, so the limit bounds the recursion whatever the stream holds.
    Value ReadRecord(RecordKind kind, int depth) {
        if (depth > DeepestNesting) throw StreamError("The objects are nested too deeply");
        if (kind == RecordKind::Null) return nullptr;
        if (kind == RecordKind::TypedPrimitive) return cursor.ReadPrimitive(cursor.Read<uint8_t>());
        if (kind == RecordKind::MemberReference) return Refer(cursor.Read<int32_t>());

        // The id stands before the contents, so it has to be read first. Kinds without one, such
        // as a run of nulls outside an array or instance, end the reading here.
        const int32_t id = HasId(kind) ? cursor.Read<int32_t>() : throw UnknownRecord(kind);
        // The contents are read before the insertion, so inner objects enter the table ahead of
        // the one that holds them.
        if (!stream.objects.emplace(id, ReadObject(kind, id, depth + 1)).second) {
            throw StreamError(fmt::format("Object {} is defined twice", id));
        }
        return Reference{id};
    }

    // True for kind 1, kinds 4 to 7 and kinds 15 to 17.
    static bool HasId(RecordKind kind) {
        return kind == RecordKind::ClassWithId ||
               (kind >= RecordKind::SystemClassWithMembersAndTypes && kind <= RecordKind::Array) ||
               (kind >= RecordKind::PrimitiveArray && kind <= RecordKind::StringArray);
    }

    static StreamError UnknownRecord(RecordKind kind) {
        return StreamError(fmt::format("A record of kind {} is not expected here", static_cast<int>(kind)));
    }

    ObjectStream::Object ReadObject(RecordKind kind, int32_t id, int depth) {
        switch (kind) {
            case RecordKind::String: return std::string(cursor.ReadText());
            // The number read here is the id of an earlier object, whose layout this one shares.
            case RecordKind::ClassWithId: return ReadInstance(KnownClass(cursor.Read<int32_t>()), depth);
            case RecordKind::SystemClassWithMembersAndTypes:
            // The layout is stored before the members are read, because a member may itself be an
            // instance that names this class by id.
            case RecordKind::ClassWithMembersAndTypes: return ReadInstance(classes[id] = ReadClass(kind), depth);
            default: return ReadArray(kind, depth);
        }
    }

    std::shared_ptr<const ObjectStream::Class> KnownClass(int32_t id) const {
        const auto found = classes.find(id);
        if (found == classes.end()) throw StreamError(fmt::format("Object {} describes no class", id));
        return found->second;
    }

    // The parts come in a fixed order: class name, member count, all member names, one kind byte
    // for each member, then the details of those kinds. `primitiveTypes` gets one entry for each
    // member, and `ReadInstance` reads as many values, so an index from `memberIndexes` always
    // fits the instance.
    std::shared_ptr<const ObjectStream::Class> ReadClass(RecordKind kind) {
        ObjectStream::Class layout{TypeRedirectBinder::BindToType(cursor.ReadText())};
        const size_t count = cursor.ReadCount();
        for (size_t i = 0; i < count; ++i) layout.memberIndexes.emplace(cursor.ReadText(), i);
        // The whole row of kind bytes is taken at once, since the details read inside the loop lie
        // behind it.
        for (char memberKind : cursor.Take(count)) {
            layout.primitiveTypes.push_back(ReadTypeDetails(static_cast<MemberKind>(memberKind)));
        }
        if (kind == RecordKind::ClassWithMembersAndTypes) cursor.Read<int32_t>();
        return std::make_shared<const ObjectStream::Class>(std::move(layout));
    }

    /// Gives the type of a bare primitive. Every other value is a record that describes itself.
    uint8_t ReadTypeDetails(MemberKind kind) {
        // Checked first, because an unknown kind would otherwise pass for a record and leave its
        // details unread.
        if (kind > MemberKind::PrimitiveArray) throw StreamError("A member is of an unknown kind");
        if (kind == MemberKind::Primitive) return cursor.Read<uint8_t>();
        // These details are of no use later, but must be consumed, or the next read would start in
        // the middle of them.
        if (kind == MemberKind::PrimitiveArray) cursor.Read<uint8_t>();
        if (kind == MemberKind::SystemClass || kind == MemberKind::Class) cursor.ReadText();
        if (kind == MemberKind::Class) cursor.Read<int32_t>();
        return NoPrimitive;
    }

    ObjectStream::Instance ReadInstance(std::shared_ptr<const ObjectStream::Class> layout, int depth) {
        const std::vector<uint8_t>& types = layout->primitiveTypes;
        return {layout, ReadValues(types.size(), depth, [&](size_t index) { return types[index]; })};
    }

    ObjectStream::Array ReadArray(RecordKind kind, int depth) {
        constexpr uint8_t Single = 0;
        // Only this kind states its shape and its number of dimensions; the others start with the
        // length.
        if (kind == RecordKind::Array && (cursor.Read<uint8_t>() != Single || cursor.Read<int32_t>() != 1)) {
            throw StreamError("An array has more than one dimension");
        }
        const size_t length = cursor.ReadCount();
        // Arrays of objects and strings keep this value, so their elements are read as records.
        uint8_t type = NoPrimitive;
        if (kind == RecordKind::Array) type = ReadTypeDetails(cursor.Read<MemberKind>());
        if (kind == RecordKind::PrimitiveArray) type = cursor.Read<uint8_t>();
        return ReadValues(length, depth, [type](size_t) { return type; });
    }

    /// Reserves nothing for the count: each value has to be there before it takes room.
    std::vector<Value> ReadValues(size_t count, int depth, auto primitiveTypeAt) {
        std::vector<Value> values;
        while (values.size() < count) {
            // The type is asked for by the number of values so far, because one run of nulls can
            // fill several places. With a count of 5, a record, a run of 3 nulls and a record
            // bring the size to 1, 4 and 5.
            if (const uint8_t type = primitiveTypeAt(values.size())) {
                values.push_back(cursor.ReadPrimitive(type));
            } else if (const RecordKind kind = NextKind();
                       kind == RecordKind::FewNulls || kind == RecordKind::ManyNulls) {
                // The new places are null, as that is the default of `Value`.
                values.resize(values.size() + ReadNullRun(kind, count - values.size()));
            } else {
                values.push_back(ReadRecord(kind, depth));
            }
        }
        return values;
    }

    // A run must fit both the places left in its holder and what is left for the whole stream. In
    // a stream of 1000 bytes, all runs together may give 1000 nulls.
    size_t ReadNullRun(RecordKind kind, size_t room) {
        const size_t count = kind == RecordKind::FewNulls ? cursor.Read<uint8_t>() : cursor.ReadCount();
        if (count > std::min(room, nullsLeft)) throw StreamError("A run of nulls is too long");
        nullsLeft -= count;
        return count;
    }

    // Each reference has to be made here, or `Parse` would not check its target.
    Reference Refer(int32_t id) { return {referencedIds.emplace_back(id)}; }

    StreamCursor cursor;
    size_t nullsLeft;  ///< Runs of nulls take next to no bytes, so all together may be as many as there are bytes.
    ObjectStream stream;
    // The key is the id of the object that first described the class.
    std::map<int32_t, std::shared_ptr<const ObjectStream::Class>> classes;
    std::vector<int32_t> referencedIds;
};

}  // namespace

// The first part found anywhere in the name wins, so a new part must not occur in names meant for
// a later one.
OldType TypeRedirectBinder::BindToType(std::string_view typeName) {
    constexpr std::pair<std::string_view, OldType> Redirects[] = {
        {"MoneyData", OldType::MoneyData},           {"CustomData", OldType::CustomData},
        {"SettingsData", OldType::SettingsData},     {"LevelData", OldType::LevelData},
        {"TransformSaved", OldType::LevelTransform},
    };
    for (const auto& [part, type] : Redirects) {
        if (typeName.find(part) != typeName.npos) return type;
    }
    if (typeName.starts_with("System.Collections.Generic.List`1[[System.Int32,")) return OldType::IntList;
    throw StreamError("The stream names an unknown class");
}

// The result holds copies of all texts, so the bytes need not outlive the call.
ObjectStream ObjectStream::Read(std::string_view bytes) {
    return Parser(bytes).Parse();
}
