/*
 * Keeps frames in a ring of parallel arrays: each physical frame owns one metadata entry and
 * PoseCount() positions and packed rotations. Append writes at nextFrame and moves it on, while
 * readers pass an index by age that GetPhysicalIndex translates. The visiting order of ForEachPose
 * is the storage layout, so writing and reading both go through it.
 */
#include "gymnast/replay/ReplayBuffer.h"

#include <stdexcept>

namespace {

/// Visits the frame's poses in the order in which the buffer stores them.
void ForEachPose(auto& frame, auto visit) {
    for (size_t i = 0; i < frame.positions.size(); ++i) visit(frame.positions[i], frame.rotations[i]);
    for (size_t i = 0; i < frame.footBallPositions.size(); ++i) {
        visit(frame.footBallPositions[i], frame.footBallRotations[i]);
    }
}

}  // namespace

ReplayBuffer::ReplayBuffer(int capacity, int transformCount, int ballCount)
    : capacity(capacity), transformCount(transformCount), ballCount(ballCount) {
    if (capacity < 1 || transformCount < 0 || ballCount < 0) throw std::out_of_range("A replay buffer's sizes");
    frames.reserve(capacity);
    positions.reserve(static_cast<size_t>(capacity) * PoseCount());
    rotations.reserve(positions.capacity());
}

size_t ReplayBuffer::ReservedBytes() const {
    return frames.capacity() * sizeof(ReplayMetadata) + positions.capacity() * sizeof(Vector3) +
           rotations.capacity() * sizeof(uint32_t);
}

void ReplayBuffer::Clear() {
    nextFrame = 0;
    frames.clear();
    positions.clear();
    rotations.clear();
}

void ReplayBuffer::Append(const SavedReplay& frame) {
    // While the ring fills, the new entry is the one at nextFrame. The arrays grow within the room
    // reserved by the constructor, so they don't reallocate.
    if (Count() < capacity) {
        frames.emplace_back();
        positions.resize(frames.size() * PoseCount());
        rotations.resize(positions.size());
    }
    frames[nextFrame] = frame;
    size_t slot = static_cast<size_t>(nextFrame) * PoseCount();
    ForEachPose(frame, [&](const Vector3& position, const Quaternion& rotation) {
        positions[slot] = position;
        rotations[slot++] = PackedRotation::Pack(rotation);
    });
    nextFrame = (nextFrame + 1) % capacity;
}

void ReplayBuffer::Read(int index, SavedReplay& destination) const {
    // Assigning through the base type leaves the destination's pose arrays, and so their sizes,
    // untouched.
    static_cast<ReplayMetadata&>(destination) = GetMetadata(index);
    size_t slot = GetPhysicalIndex(index) * PoseCount();
    ForEachPose(destination, [&](SerializableVector3& position, SerializableQuaternion& rotation) {
        position = positions[slot];
        rotation = PackedRotation::Unpack(rotations[slot++]);
    });
}

size_t ReplayBuffer::GetPhysicalIndex(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    // With capacity 5, a full ring and nextFrame 2, index 0 gives 2, the oldest, and index 4 gives
    // 6 % 5 = 1, the newest. With only 3 frames nextFrame is 3, and index 0 gives 5 % 5 = 0.
    return (nextFrame + capacity - Count() + index) % capacity;
}
