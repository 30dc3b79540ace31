/*
 * Converts the error details between a map of text lists and a JSON object with one array for each
 * key.
 */
#include "backend/dto/SignInRecords.h"

using VelmoraShared::Accounts::ErrorDetails;
using TextsCodec = JsonCodec<std::vector<std::string>>;

void JsonCodec<ErrorDetails>::Write(RecordWriter& writer, const ErrorDetails& details) {
    writer.BeginObject();
    for (const auto& [key, texts] : details) {
        const std::string quoted = ToJson(key);  // The writer takes a key as it is.
        // ToJson escapes the key and adds quotes, which are cut off here: a"b becomes a\"b.
        writer.Key(quoted.substr(1, quoted.size() - 2));
        TextsCodec::Write(writer, texts);
    }
    writer.EndObject();
}

ErrorDetails JsonCodec<ErrorDetails>::Read(const nlohmann::json& json) {
    ErrorDetails details;
    // Anything but an object, null included, reads as no details.
    if (!json.is_object()) return details;
    for (const auto& [key, texts] : json.items()) details[key] = TextsCodec::Read(texts);
    return details;
}
