// An old save either fails with an error or gives a record that converts or is refused. Nothing else may happen.
#include "core/Bytes.h"
#include "legacy/OldRecordReader.h"
#include "legacy/OldRecords.h"

namespace {

template <class T>
void ReadAs(std::string_view file, auto convert) {
    try {
        if (const std::optional<T> record = OldRecordReader::Read<T>(file)) convert(*record);
    } catch (const std::runtime_error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view file = AsText({data, size});
    ReadAs<OldLevelData>(file, [](const auto& old) { old.ToLevelData(); });
    ReadAs<OldSettingsData>(file, [](const auto& old) { old.ToSettingsData(); });
    ReadAs<OldCustomData>(file, [](const auto& old) { old.ToCharacterSelection(old.ToCosmeticInventories()); });
    return 0;
}
