#pragma once

#include <optional>
#include <string>

#include "core/json/RecordFields.h"

class Message;

namespace VelmoraShared::Level {

/// What a map, or the player, changes about gravity, the bars and the look of the scene. A field that is unset
/// leaves the choice to the next in line: the map, then the player, then the default.
struct LevelAdjustments {
    static constexpr float DefaultGravityMultiplier = 1;
    static constexpr float DefaultBarTension = 1;
    static constexpr int DefaultSkyIndex = 0;
    static constexpr int DefaultBackgroundIndex = 0;

    std::optional<float> GravityMultiplier;
    std::optional<float> BarTension;
    std::optional<int> SkyIndex;
    std::optional<int> BackgroundIndex;
    std::optional<std::string> PrimaryColor;  ///< "#RRGGBBAA"
    std::optional<std::string> SecondaryColor;
    RECORD_FIELDS(GravityMultiplier, BarTension, SkyIndex, BackgroundIndex, PrimaryColor, SecondaryColor)

    /// Whether it changes nothing. A colour that is set always counts as a change.
    bool IsDefault() const;

    void Serialize(Message& message) const;
    void Deserialize(Message& message);

    bool operator==(const LevelAdjustments&) const = default;
};

}  // namespace VelmoraShared::Level

using VelmoraShared::Level::LevelAdjustments;
