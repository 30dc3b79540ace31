#pragma once

#include <cstdint>
#include <vector>

#include "core/math/Vector.h"

class Message;

namespace VelmoraShared::Network {

/// One pose of one avatar, small enough to be sent twenty times a second as a datagram of its own: the root's
/// position in full, the other positioned bones as offsets from it in half millimetres, and every rotation packed.
/// An avatar makes its record once and refills it; sender and receiver must have the same layout.
class MovementUpdate {
public:
    static constexpr int MaxBones = 32;
    static constexpr float PositionStep = 0.0005f;
    static constexpr int RootPositionBits = 96;
    static constexpr int OffsetPositionBits = 48;
    static constexpr int RotationBits = 32;

    /// Bit j of the mask says that bone j carries a position. Throws `std::out_of_range` for an invalid layout.
    MovementUpdate(int boneCount, uint32_t positionMask);

    static bool IsValidLayout(int boneCount, uint32_t positionMask);
    /// The size of a body without the count and the mask that lead it.
    static int BoneDataBits(int boneCount, uint32_t positionMask);
    /// A bone farther than about 16 units from the root is pinned there.
    static int16_t ToOffset(float distance);

    bool HasPosition(int bone) const { return PositionMask >> (bone & (MaxBones - 1)) & 1; }

    void WriteBody(Message& message) const;
    /// False, with the pose untouched, for a body that is short, of another layout, or whose root is not finite.
    bool TryReadBody(Message& message);

    const int BoneCount;
    const uint32_t PositionMask;
    std::vector<Vector3> Positions;   ///< In the world, one for each bone. Those outside the mask do not travel.
    std::vector<uint32_t> Rotations;  ///< In the world, packed.
};

}  // namespace VelmoraShared::Network

using VelmoraShared::Network::MovementUpdate;
