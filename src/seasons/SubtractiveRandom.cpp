/*
 * Produces a repeatable sequence from a table of 55 numbers. The constructor fills and mixes the
 * table, and each draw replaces one entry with its difference from another.
 */
#include "seasons/SubtractiveRandom.h"

#include <cstdlib>
#include <utility>

namespace Velmora::Seasons {
namespace {

constexpr int32_t Modulus = INT32_MAX;
constexpr int32_t GoldenSeed = 161803398;

// Subtracts as unsigned, since signed overflow would be undefined.
int32_t WrappingDifference(int32_t from, int32_t amount) {
    return static_cast<int32_t>(static_cast<uint32_t>(from) - static_cast<uint32_t>(amount));
}

int32_t Lifted(int32_t value) {
    return value < 0 ? value + Modulus : value;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so abs cannot take it.
    int32_t previous = table[TableSize] = GoldenSeed - (seed == INT32_MIN ? Modulus : std::abs(seed));
    for (int32_t i = 1, value = 1; i < TableSize; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        table[21 * i % TableSize] = value;
        previous = std::exchange(value, Lifted(WrappingDifference(previous, value)));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= TableSize; ++i)
            table[i] = Lifted(WrappingDifference(table[i], table[1 + (i + 30) % TableSize]));
    }
}

double SubtractiveRandom::NextDouble() {
    first = first % TableSize + 1;
    second = second % TableSize + 1;
    const int32_t difference = WrappingDifference(table[first], table[second]);
    // Modulus itself would make the result exactly 1, which must not be reached.
    table[first] = Lifted(difference == Modulus ? Modulus - 1 : difference);
    return table[first] * (1.0 / Modulus);
}

}  // namespace Velmora::Seasons
