// No file passes for signed without the key, and whatever is signed comes back trusted and unchanged.
#include "Require.h"
#include "core/Bytes.h"
#include "core/Unicode.h"
#include "storage/SignedSaveEnvelope.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = Unicode::DecodeFile(AsText({data, size}));
    Require(!SignedSaveEnvelope::ProcessRawSaveData(text, true).Trusted);

    const auto content = SignedSaveEnvelope::ProcessRawSaveData(SignedSaveEnvelope::CreateEnvelope(text), true);
    Require(content.Trusted && content.Payload == text);
    return 0;
}
