#pragma once

#include <array>
#include <cstdint>

namespace Velmora::Seasons {

/// Knuth's subtractive generator. Every player must see the same decor, so its sequence is fixed to the bit,
/// including that its subtraction wraps at 32 bits.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);

    /// From 0 up to 1.
    double NextDouble();
    /// The upper bound is never reached.
    int Next(int count) { return Next(0, count); }
    int Next(int low, int high) { return low + static_cast<int>(NextDouble() * (high - low)); }

private:
    static constexpr int TableSize = 55;

    std::array<int32_t, TableSize + 1> table{};  ///< Counted from 1.
    int first = 0;
    int second = 21;
};

}  // namespace Velmora::Seasons
