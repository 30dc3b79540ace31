/*
 * Turns a pose into the body of a movement message and back. The writer puts the count and mask
 * first, then the root, the offsets of the other masked bones in rising order, and last the
 * rotations. The reader takes the same order and measures it with BoneDataBits beforehand, so both
 * loops and that sum must change together.
 */
#include "online/protocol/MovementUpdate.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/net/Message.h"

namespace {

constexpr int LayoutBits = 8 + 32;

}  // namespace

MovementUpdate::MovementUpdate(int boneCount, uint32_t positionMask)
    : BoneCount(boneCount), PositionMask(positionMask) {
    if (!IsValidLayout(boneCount, positionMask)) {
        throw std::out_of_range("Bone 0 must carry a position, and the mask must fit the bone count.");
    }
    Positions.resize(boneCount);
    Rotations.resize(boneCount);
}

bool MovementUpdate::IsValidLayout(int boneCount, uint32_t positionMask) {
    // The mask is widened because shifting a 32-bit value by 32, as 32 bones would, is undefined.
    return boneCount >= 1 && boneCount <= MaxBones && (positionMask & 1) && uint64_t{positionMask} >> boneCount == 0;
}

int MovementUpdate::BoneDataBits(int boneCount, uint32_t positionMask) {
    // Three bones with mask 0b011 take 96 + 48 * 1 + 32 * 3 = 240 bits.
    return RootPositionBits + OffsetPositionBits * (std::popcount(positionMask) - 1) + RotationBits * boneCount;
}

int16_t MovementUpdate::ToOffset(float distance) {
    // NaN would pass through the clamp. A distance of 1 becomes 2000.
    if (std::isnan(distance)) return 0;
    return static_cast<int16_t>(std::lrint(std::clamp<float>(distance / PositionStep, INT16_MIN, INT16_MAX)));
}

void MovementUpdate::WriteBody(Message& message) const {
    const Vector3& root = Positions[0];
    message.AddByte(static_cast<uint8_t>(BoneCount)).AddUInt(PositionMask);
    message.AddFloat(root.x).AddFloat(root.y).AddFloat(root.z);
    for (int bone = 1; bone < BoneCount; ++bone) {
        if (!HasPosition(bone)) continue;
        const Vector3 offset = Positions[bone] - root;
        message.AddShort(ToOffset(offset.x)).AddShort(ToOffset(offset.y)).AddShort(ToOffset(offset.z));
    }
    // This loop goes by the vector's size, so Rotations must keep BoneCount entries or the
    // reader's length check no longer fits.
    for (const uint32_t rotation : Rotations) message.AddUInt(rotation);
}

bool MovementUpdate::TryReadBody(Message& message) {
    if (message.UnreadBits() < LayoutBits + BoneDataBits(BoneCount, PositionMask)) return false;
    if (message.GetByte() != BoneCount || message.GetUInt() != PositionMask) return false;
    // Braces fix the order of the three reads; function arguments in parentheses would not.
    const Vector3 root{message.GetFloat(), message.GetFloat(), message.GetFloat()};
    if (!std::isfinite(root.x) || !std::isfinite(root.y) || !std::isfinite(root.z)) return false;

    Positions[0] = root;
    for (int bone = 1; bone < BoneCount; ++bone) {
        if (!HasPosition(bone)) continue;
        Positions[bone] = root + Vector3{message.GetShort(), message.GetShort(), message.GetShort()} * PositionStep;
    }
    for (uint32_t& rotation : Rotations) rotation = message.GetUInt();
    return true;
}
