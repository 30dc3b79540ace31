#pragma once

#include <string_view>

/// The tags by which the gymnast and the apparatus know each other.
namespace Tags {

constexpr std::string_view Player = "Player";
/// Can be caught at its origin.
constexpr std::string_view Bar = "Bar";
/// On the parent of bending bars.
constexpr std::string_view BarPhysics = "BarPhysics";
/// On the parent of a pair of rings.
constexpr std::string_view Rings = "Rings";
/// Mounts the horse. Its forward axis points up, and the top of the leather lies 0.75 along it.
constexpr std::string_view Pommel = "Pommel";
constexpr std::string_view Ball = "Ball";
constexpr std::string_view Trampoline = "Trampoline";
/// Throws along its parent's forward axis.
constexpr std::string_view Springboard = "Springboard";
/// A landing on it sticks.
constexpr std::string_view ReceptionGround = "ReceptionGround";

}  // namespace Tags
