/*
 * Layer values serve as bit positions in a 32-bit mask, so sets combine and are tested with plain
 * bitwise operations. Each value must stay below 32.
 */
#pragma once

#include <cstdint>

/// Sorts objects for collisions, queries and cameras.
enum class Layer : uint8_t {
    Default = 0,
    IgnoreRaycast = 2,
    Ui3D = 3,
    Ui = 5,
    NoPhysics = 6,
    Player = 7,
    Grabbable = 9,
    GrabbableNoPhysics = 10,
};

/// A set of layers, one bit each.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }

    // `Of(Layer::Default, Layer::Player)` gives 1 | 128 = 129; without arguments the set is empty.
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << static_cast<int>(layers)))};
    }

    constexpr bool Contains(Layer layer) const { return bits & Of(layer).bits; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};
