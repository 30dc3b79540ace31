/*
 * Both draws advance one shared generator.
 */
#include "engine/objects/Random.h"

#include <random>

namespace {

std::mt19937 generator;

}  // namespace

void Random::Seed(uint32_t seed) {
    generator.seed(seed);
}

float Random::Range(float min, float max) {
    // 24 bits fit a float exactly, so the factor stays below 1.
    return min + (max - min) * static_cast<float>(generator() >> 8) * 0x1p-24f;
}

int Random::Index(int count) {
    // Scales 32 random bits: with a count of 6, a draw of 2^31 gives 3.
    return static_cast<int>(static_cast<uint64_t>(generator()) * count >> 32);
}
