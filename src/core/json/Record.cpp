/*
 * Gives bytes and times their text forms in JSON, and turns text that cannot be decoded into a
 * JsonError.
 */
#include "core/json/Record.h"

#include "core/Base64.h"

void JsonCodec<Bytes>::Write(RecordWriter& writer, const Bytes& value) {
    writer.Text(Base64::Encode(value));
}

Bytes JsonCodec<Bytes>::Read(const nlohmann::json& json) {
    // Going through the string codec lets null in as empty text; the time below uses Text
    // directly, so null throws there.
    std::optional<Bytes> bytes = Base64::Decode(JsonCodec<std::string>::Read(json));
    if (!bytes) RecordReader::Reject(json, "Base64 text");
    return std::move(*bytes);
}

void JsonCodec<UtcTime>::Write(RecordWriter& writer, UtcTime value) {
    writer.Text(FormatIso8601(value));
}

UtcTime JsonCodec<UtcTime>::Read(const nlohmann::json& json) {
    const std::optional<UtcTime> time = ParseIso8601(RecordReader::Text(json));
    if (!time) RecordReader::Reject(json, "an ISO 8601 date and time");
    return *time;
}
