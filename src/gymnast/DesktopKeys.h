#pragma once

#include <string_view>

/// The keys of desktop play, by the names that `Input` knows and the HUD shows.
namespace DesktopKeys {

/// A finger in the left quarter of the screen: tap to let go, hold to twist.
constexpr std::string_view Release = "Space";
constexpr std::string_view Twist = "Q";
constexpr std::string_view Straddle = "W";
constexpr std::string_view LockShoulders = "E";
constexpr std::string_view Restart = "R";

/// The keys that stand in for one thumb on the pommel horse.
struct Thumb {
    std::string_view up, left, down, right;
    std::string_view doubleTap;
    std::string_view label;  ///< For the four directions together.
};

constexpr Thumb LeftThumb{"W", "A", "S", "D", "Q", "W A S D"};
constexpr Thumb RightThumb{"Up", "Left", "Down", "Right", "E", "↑ ← ↓ →"};

}  // namespace DesktopKeys
