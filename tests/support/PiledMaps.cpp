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

/// As many parts as the editor allows, or `count`, the kinds in turn, spread over the extent by steps that share no
/// factor with their ranges so that no two lie alike.
std::vector<LevelTransform> Piled(const std::vector<int>& kinds, const Extent& extent,
                                  int count = LevelDataLimits::MaxTransformsPerCategory) {
    std::vector<LevelTransform> parts;
    for (int i = 0; i < count; ++i) {
        parts.push_back({.Index = kinds[static_cast<size_t>(i) % kinds.size()],
                         .PosX = extent.halfWidth * (static_cast<float>(i * 37 % 31) / 15 - 1),
                         .PosY = extent.low + (extent.high - extent.low) * static_cast<float>(i * 53 % 21) / 20,
                         .RotZ = static_cast<float>(i * 29 % (2 * extent.maxTilt + 1) - extent.maxTilt)});
    }
    return parts;
}

/// Spots `apart` metres from each other, `columns` across in X, then as many deep in Z, then in rows up from `low`;
/// `each` parts on a spot, the kinds in turn.
struct Grid {
    int columns;
    float apart;
    float low;
    float rowsApart;
    int each = 1;
    bool isDeep = false;  ///< Rows of columns in Z before they go up.
};

std::vector<LevelTransform> OnGrid(const std::vector<int>& kinds, const Grid& grid) {
    std::vector<LevelTransform> parts;
    const float middle = static_cast<float>(grid.columns - 1) / 2;
    for (int i = 0; i < LevelDataLimits::MaxTransformsPerCategory; ++i) {
        const int spot = i / grid.each;
        const int deep = grid.isDeep ? spot / grid.columns % grid.columns : 0;
        const int row = grid.isDeep ? spot / (grid.columns * grid.columns) : spot / grid.columns;
        parts.push_back({.Index = kinds[static_cast<size_t>(i) % kinds.size()],
                         .PosX = grid.apart * (static_cast<float>(spot % grid.columns) - middle),
                         .PosY = grid.low + grid.rowsApart * static_cast<float>(row),
                         .PosZ = grid.apart * (static_cast<float>(deep) - (grid.isDeep ? middle : 0))});
    }
    return parts;
}

template <typename... Lists>
std::vector<int> Joined(const Lists&... lists) {
    std::vector<int> joined;
    (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
    return joined;
}

/// The map starts the gymnast at its first environment part, a spawn point there.
LevelData FromSpawnPoint(LevelData map, float height) {
    map.EnvironmentTransforms.insert(map.EnvironmentTransforms.begin(),
                                     {.Index = IdNamed("environment", "Spawn point"), .PosY = height});
    map.IsSpawnPointDefaultSpawn = true;
    return map;
}

}  // namespace

std::vector<Pile> All() {
    const std::vector<int> bars = KindsOf("bars");
    const std::vector<int> grounds = KindsOf("grounds");
    const std::vector<int> balls{IdNamed("environment", "Ball"), IdNamed("environment", "Beach ball")};
    const std::vector<int> springyBars =
        Joined(KindsOf("bars", "High"), KindsOf("bars", "Uneven"), KindsOf("bars", "Low"), KindsOf("bars", "Tall"),
               KindsOf("bars", "Tower"), KindsOf("bars", "Balloon"), KindsOf("bars", "Rings"));
    const std::vector<int> springyGrounds =
        Joined(KindsOf("grounds", "rampoline"), KindsOf("grounds", "Springboard"), KindsOf("grounds", "Bumper"));
    std::vector<int> environment;
    for (const auto& [id, name] : Palette().at("environment").items()) {
        if (name != "Spawn point") environment.push_back(std::stoi(id));
    }
    const Grid barGrid{.columns = 10, .apart = 0.3f, .low = 1, .rowsApart = 0.3f, .each = 5};
    const Grid ballColumn{.columns = 5, .apart = 0.5f, .low = 1, .rowsApart = 0.6f, .isDeep = true};
    const Grid groundGrid{.columns = 10, .apart = 0.4f, .low = 0, .rowsApart = 0.4f, .each = 5};
    const Extent aroundTheBar{1, StartingBarHeight - 1, StartingBarHeight + 1, 30};
    const Extent ballsAroundTheBar{1.5f, 1.5f, 4, 30};
    const Extent aboveTheBar{1.5f, StartingBarHeight + 1, StartingBarHeight + 4, 30};
    const Extent aboutTheSpawn{1.5f, 0, 0, 0};
    const Extent beamsAboutTheSpawn{1.5f, -1, 1, 30};
    const LevelTransform startingHighBar{.Index = IdNamed("bars", "High bar"), .PosY = StartingBarHeight};
    const auto fromTheStartingHighBar = [&](std::vector<LevelTransform> parts) {
        parts.front() = startingHighBar;
        return parts;
    };
    const LevelData gridded{.BarTransforms = OnGrid(bars, barGrid), .EnvironmentTransforms = OnGrid(balls, ballColumn)};
    LevelData griddedOnGrounds = gridded;
    griddedOnGrounds.GroundTransforms = OnGrid(grounds, groundGrid);
    LevelData everyKind{.BarTransforms = Piled(bars, AboutTheFloor),
                        .GroundTransforms = Piled(grounds, AboutTheFloor),
                        .EnvironmentTransforms = Piled(environment, AboutTheFloor, 499)};
    return {
        {"pools",
         {.BarTransforms = {{.PosY = StartingBarHeight}},
          .GroundTransforms = Piled(KindsOf("grounds", "ool"), AroundTheStart)}},
        {"bars", {.BarTransforms = Piled(bars, AtTheStartingBar)}},
        {"trampolines", {.GroundTransforms = Piled(KindsOf("grounds", "rampoline"), AroundTheStart)}},
        {"bars, grounds and balls",
         {.BarTransforms = Piled(bars, AboutTheFloor),
          .GroundTransforms = Piled(grounds, AboutTheFloor),
          .EnvironmentTransforms = Piled(balls, AboutTheFloor)}},
        {"grid of bars and balls", gridded},
        {"grids of bars, grounds, balls", griddedOnGrounds},
        {"high bars and balls",
         {.BarTransforms = fromTheStartingHighBar(Piled(KindsOf("bars", "High"), aroundTheBar)),
          .EnvironmentTransforms = Piled(balls, ballsAroundTheBar)}},
        {"springs under balls",
         {.BarTransforms = fromTheStartingHighBar(Piled(springyBars, aroundTheBar)),
          .GroundTransforms = Piled(springyGrounds, AroundTheStart),
          .EnvironmentTransforms = Piled(balls, aboveTheBar)}},
        {"every kind, dropped into", FromSpawnPoint(everyKind, AboutTheFloor.high + 4), true},
        {"ten pillars",
         FromSpawnPoint({.GroundTransforms = Piled({IdNamed("grounds", "Pillar")}, aboutTheSpawn, 10)}, 2.5f), true},
        {"twenty pillars",
         FromSpawnPoint({.GroundTransforms = Piled({IdNamed("grounds", "Pillar")}, aboutTheSpawn, 20)}, 2.5f), true},
        {"twenty beams",
         FromSpawnPoint({.GroundTransforms = Piled({IdNamed("grounds", "Beam")}, beamsAboutTheSpawn, 20)}, 2.5f), true},
    };
}

}  // namespace PiledMaps
