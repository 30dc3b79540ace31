// A map file either fails with a JsonError or gives a map that is written and read back unchanged.
#include "Require.h"
#include "core/Unicode.h"
#include "core/json/Record.h"
#include "scene/level/LevelDataLimits.h"

namespace {

std::optional<LevelData> TryRead(ByteView file) {
    try {
        return FromJson<LevelData>(Unicode::DecodeFile(AsText(file)));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<LevelData> map = TryRead({data, size});
    if (!map) return 0;
    const std::string written = ToJson(map);
    const std::optional<LevelData> reread = FromJson<LevelData>(written);
    Require(ToJson(reread) == written && reread->IsWithinLimits() == map->IsWithinLimits());
    if (map->LevelAdjustments) {
        LevelDataLimits::ClampAdjustments(*map->LevelAdjustments);
        Require(LevelDataLimits::AreAdjustmentsWithinLimits(*map->LevelAdjustments));
    }
    return 0;
}
