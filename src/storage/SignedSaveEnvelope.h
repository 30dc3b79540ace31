#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Wraps the files that hold what the player has earned, so that an edit made outside the game is noticed:
///
///     {"v":1,"payload":"<the record's JSON>","signature":"<Base64 of the payload's HMAC-SHA256>"}
///
/// The key is the setting "saveSigningKey".
namespace SignedSaveEnvelope {

struct Envelope {
    std::string payload;
    std::string signature;
};

struct SaveContent {
    bool Trusted = false;
    std::string Payload;
};

std::string CreateEnvelope(std::string_view payload);
std::string ComputeSignature(std::string_view payload);
bool VerifySignature(std::string_view payload, std::string_view signature);

/// Nothing when the text does not have the envelope's form. The signature is not checked.
std::optional<Envelope> TryReadEnvelope(std::string_view rawDiskContent);
bool IsEnvelope(std::string_view rawDiskContent);

/// An envelope is trusted when its signature holds. Anything else is its own payload, and is trusted only while the
/// file is not expected to be signed.
SaveContent ProcessRawSaveData(std::string_view rawDiskContent, bool expectSigned);

}  // namespace SignedSaveEnvelope
