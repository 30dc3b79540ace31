#include "support/PiledMaps.h"

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "scene/level/LevelDataLimits.h"
#include "support/TestFiles.h"

namespace PiledMaps {

namespace {

/// Where the parts lie, in metres about the origin, and how far they are tilted to either side, in degrees.
struct Extent {
    float halfWidth;
    float low;
    float high;
    int maxTilt;
};

/// Around the gymnast where a map without a bar starts it, and where it hangs from a bar at `StartingBarHeight`.
constexpr Extent AroundTheStart{1.5f, 1.5f, 4.5f, 30};
constexpr float StartingBarHeight = 4;
/// Under the starting bar, all at one height and upright, so that the gymnast hangs among them.
constexpr Extent AtTheStartingBar{0.5f, 0, 0, 0};
/// On and about the floor, where a gymnast that hangs from the first bar lands.
constexpr Extent AboutTheFloor{1.5f, 0, 2, 30};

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

/// As many parts as the editor allows, the kinds in turn, spread over the extent by steps that share no factor with
/// their ranges so that no two lie alike.
std::vector<LevelTransform> Piled(const std::vector<int>& kinds, const Extent& extent) {
    constexpr int Count = LevelDataLimits::MaxTransformsPerCategory;
    std::vector<LevelTransform> parts;
    for (int i = 0; i < Count; ++i) {
        parts.push_back({.Index = kinds[static_cast<size_t>(i) % kinds.size()],
                         .PosX = extent.halfWidth * (static_cast<float>(i * 37 % 31) / 15 - 1),
                         .PosY = extent.low + (extent.high - extent.low) * static_cast<float>(i * 53 % 21) / 20,
                         .RotZ = static_cast<float>(i * 29 % (2 * extent.maxTilt + 1) - extent.maxTilt)});
    }
    return parts;
}

}  // namespace

std::vector<Pile> All() {
    const std::vector<int> bars = KindsOf("bars");
    const std::vector<int> balls{IdNamed("environment", "Ball"), IdNamed("environment", "Beach ball")};
    return {
        {"pools",
         {.BarTransforms = {{.PosY = StartingBarHeight}},
          .GroundTransforms = Piled(KindsOf("grounds", "ool"), AroundTheStart)}},
        {"bars", {.BarTransforms = Piled(bars, AtTheStartingBar)}},
        {"trampolines", {.GroundTransforms = Piled(KindsOf("grounds", "rampoline"), AroundTheStart)}},
        {"bars, grounds and balls",
         {.BarTransforms = Piled(bars, AboutTheFloor),
          .GroundTransforms = Piled(KindsOf("grounds"), AboutTheFloor),
          .EnvironmentTransforms = Piled(balls, AboutTheFloor)}},
    };
}

}  // namespace PiledMaps
