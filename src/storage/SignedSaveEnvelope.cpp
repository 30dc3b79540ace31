/*
 * Packs a payload and its HMAC-SHA256 into one JSON text and takes such a text apart again.
 * Creating and verifying both go through Sign, so they share one key, taken from the settings at
 * the first signature. Recognising an envelope needs no key. ProcessRawSaveData joins the two
 * halves and hands back the payload even when the signature fails, so its caller has to look at
 * the verdict.
 */
#include "storage/SignedSaveEnvelope.h"

#include "core/AppSettings.h"
#include "core/Base64.h"
#include "core/Hash.h"
#include "core/json/Record.h"

namespace SignedSaveEnvelope {

namespace {

constexpr size_t KeyBytes = 32;

struct EnvelopeFile {
    int v = 1;
    std::string payload;
    std::string signature;
    RECORD_FIELDS(v, payload, signature)
};

Bytes ReadKey() {
    const ContentNode setting = AppSettings()["saveSigningKey"];
    const std::optional<Bytes> key = Base64::Decode(setting.As<std::string>());
    if (!key || key->size() != KeyBytes) setting.Fail("must be the Base64 text of 32 bytes");
    return *key;
}

Bytes Sign(std::string_view payload) {
    // Read once and kept for the rest of the run; when ReadKey throws, the static stays
    // uninitialised and the next call tries again.
    static const Bytes key = ReadKey();
    return HmacSha256(key, payload);
}

}  // namespace

std::string CreateEnvelope(std::string_view payload) {
    return ToJson(EnvelopeFile{.payload = std::string(payload), .signature = ComputeSignature(payload)});
}

std::string ComputeSignature(std::string_view payload) {
    return Base64::Encode(Sign(payload));
}

bool VerifySignature(std::string_view payload, std::string_view signature) {
    const std::optional<Bytes> claimed = Base64::Decode(signature);
    // A claimed signature that is not Base64 ends here, before the key is needed.
    return claimed && FixedTimeEquals(*claimed, Sign(payload));
}

// Stricter than a record: all three members must be there, under exactly these keys.
std::optional<Envelope> TryReadEnvelope(std::string_view rawDiskContent) {
    try {
        nlohmann::json file = RecordReader::Parse(rawDiskContent);
        // On a non-const object, operator[] adds a missing member as null, so an absent "v" simply
        // fails the integer test.
        if (!file.is_object() || !file["v"].is_number_integer()) return std::nullopt;
        return Envelope{RecordReader::Text(file["payload"]), RecordReader::Text(file["signature"])};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool IsEnvelope(std::string_view rawDiskContent) {
    return TryReadEnvelope(rawDiskContent).has_value();
}

SaveContent ProcessRawSaveData(std::string_view rawDiskContent, bool expectSigned) {
    const std::optional<Envelope> envelope = TryReadEnvelope(rawDiskContent);
    if (!envelope) return {!expectSigned, std::string(rawDiskContent)};
    return {VerifySignature(envelope->payload, envelope->signature), envelope->payload};
}

}  // namespace SignedSaveEnvelope
