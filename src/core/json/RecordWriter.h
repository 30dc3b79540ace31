#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What becomes of a member without a value. Files and requests leave it out; content hashes are
/// taken over the form that spells it out.
enum class NullMembers { Omit, Write };

/// Builds compact JSON text token by token. Unlike a document tree it knows floats from doubles,
/// so 0.1f is written as 0.1.
class RecordWriter {
public:
    explicit RecordWriter(NullMembers nullMembers) : nullMembers(nullMembers) {}

    bool WritesNullMembers() const { return nullMembers == NullMembers::Write; }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Null() { Token("null"); }
    void Bool(bool value) { Token(value ? "true" : "false"); }
    void Integer(int64_t value);
    /// JSON has no numbers for them, so non-finite values become "NaN", "Infinity" or "-Infinity".
    void Real(float value);
    void Real(double value);
    /// Bytes that are not UTF-8 become replacement characters.
    void Text(std::string_view value);

    std::string Take() { return std::move(text); }

private:
    template <class T>
    void WriteReal(T value);
    void Token(std::string_view token);
    void Open(char bracket);
    void Close(char bracket);

    NullMembers nullMembers;
    std::string text;
    bool needsComma = false;
};
