#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scene/level/LevelAdjustments.h"

namespace VelmoraShared::Level {

/// One placed object of a map.
struct LevelTransform {
    int Index = 0;  ///< In the palette of the object's category.
    float PosX = 0;
    float PosY = 0;
    float PosZ = 0;
    float RotX = 0;  ///< Euler angles in degrees, applied about Z, then X, then Y.
    float RotY = 0;
    float RotZ = 0;
    RECORD_FIELDS(Index, PosX, PosY, PosZ, RotX, RotY, RotZ)

    void Serialize(Message& message) const;
    void Deserialize(Message& message);

    bool operator==(const LevelTransform&) const = default;
};

/// A map, as files, requests and room messages carry it. The order of the lists matters: the first bar is the
/// default starting bar, and the spawn points lead the environment list.
struct LevelData {
    std::string MapId;             ///< Empty until the map is first saved.
    std::string CreatorPlayFabId;  ///< Empty when unknown.
    std::vector<LevelTransform> BarTransforms;
    std::vector<LevelTransform> GroundTransforms;
    std::vector<LevelTransform> EnvironmentTransforms;
    /// The gymnast starts at the first spawn point instead of on a bar.
    bool IsSpawnPointDefaultSpawn = false;
    std::optional<Level::LevelAdjustments> LevelAdjustments;
    // Content hashes depend on this order.
    RECORD_FIELDS(MapId, CreatorPlayFabId, BarTransforms, GroundTransforms, EnvironmentTransforms,
                  IsSpawnPointDefaultSpawn, LevelAdjustments)

    bool IsWithinLimits() const;

    void Serialize(Message& message) const;
    void Deserialize(Message& message);

    bool operator==(const LevelData&) const = default;
};

}  // namespace VelmoraShared::Level

using VelmoraShared::Level::LevelData;
using VelmoraShared::Level::LevelTransform;
