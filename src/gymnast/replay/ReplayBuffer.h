#pragma once

#include <cstdint>
#include <vector>

#include "gymnast/replay/SavedReplay.h"

/// The most recent frames of a run, in a ring. Poses lie in two flat arrays with the rotations packed into 32 bits.
/// The room for all frames is reserved at once, and touched only as the run grows.
class ReplayBuffer {
public:
    /// Throws `std::out_of_range` for a capacity below 1 or a negative count.
    ReplayBuffer(int capacity, int transformCount, int ballCount);

    int Capacity() const { return capacity; }
    int Count() const { return static_cast<int>(frames.size()); }
    int TransformCount() const { return transformCount; }
    int BallCount() const { return ballCount; }
    int PoseCount() const { return SavedReplay::BodyCount + transformCount + ballCount; }
    size_t ReservedBytes() const;

    void Clear();
    /// Once the buffer is full, this replaces the oldest frame.
    void Append(const SavedReplay& frame);

    // Index 0 is the oldest frame. One that is not held throws `std::out_of_range`.
    const ReplayMetadata& GetMetadata(int index) const { return frames[GetPhysicalIndex(index)]; }
    /// The destination's arrays must have this buffer's sizes.
    void Read(int index, SavedReplay& destination) const;

private:
    size_t GetPhysicalIndex(int index) const;

    int capacity;
    int transformCount;
    int ballCount;
    int nextFrame = 0;
    std::vector<ReplayMetadata> frames;
    std::vector<Vector3> positions;  ///< Pose k of frame f lies at f * PoseCount() + k: bodies, bones, then balls.
    std::vector<uint32_t> rotations;
};
