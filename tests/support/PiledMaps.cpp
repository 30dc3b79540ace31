#include "support/PiledMaps.h"

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "scene/level/LevelDataLimits.h"
#include "support/TestFiles.h"

namespace PiledMaps {

namespace {

/// The pile's extent, in metres: parts lie up to this far to either side of the origin and this high above it.
constexpr float HalfWidth = 1.5f;
constexpr float Height = 2;
/// The most that a part is tilted to either side, in degrees.
constexpr int MaxTilt = 30;

const nlohmann::json& Palette() {
    static const nlohmann::json palette = nlohmann::json::parse(Files::Read(TestData("palette-ids.json")).value());
    return palette;
}

/// The ids of one palette category whose names contain `word`, or all of them.
std::vector<int> KindsOf(const char* category, const std::string& word = "") {
    std::vector<int> ids;
    for (const auto& [id, name] : Palette().at(category).items()) {
        if (name.get<std::string>().find(word) != std::string::npos) ids.push_back(std::stoi(id));
    }
    return ids;
}

int IdNamed(const char* category, const std::string& wanted) {
    for (const auto& [id, name] : Palette().at(category).items()) {
        if (name == wanted) return std::stoi(id);
    }
    throw std::out_of_range(wanted);
}

/// As many parts as the editor allows, the kinds in turn, spread over the pile's extent by steps that share no
/// factor with their ranges so that no two lie alike.
std::vector<LevelTransform> Piled(const std::vector<int>& kinds) {
    constexpr int Count = LevelDataLimits::MaxTransformsPerCategory;
    std::vector<LevelTransform> parts;
    for (int i = 0; i < Count; ++i) {
        parts.push_back({.Index = kinds[static_cast<size_t>(i) % kinds.size()],
                         .PosX = HalfWidth * (static_cast<float>(i * 37 % 31) / 15 - 1),
                         .PosY = Height * static_cast<float>(i * 53 % 21) / 20,
                         .RotZ = static_cast<float>(i * 29 % (2 * MaxTilt + 1) - MaxTilt)});
    }
    return parts;
}

}  // namespace

std::vector<Pile> All() {
    const std::vector<int> bars = KindsOf("bars");
    const std::vector<int> balls{IdNamed("environment", "Ball"), IdNamed("environment", "Beach ball")};
    return {
        {"pools", {.GroundTransforms = Piled(KindsOf("grounds", "ool"))}},
        {"bars", {.BarTransforms = Piled(bars)}},
        {"trampolines", {.GroundTransforms = Piled(KindsOf("grounds", "rampoline"))}},
        {"bars, grounds and balls",
         {.BarTransforms = Piled(bars),
          .GroundTransforms = Piled(KindsOf("grounds")),
          .EnvironmentTransforms = Piled(balls)}},
    };
}

}  // namespace PiledMaps
