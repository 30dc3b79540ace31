#pragma once

#include <cstdint>

/// Chance for looks and play, never for secrets. The same seed gives the same numbers.
namespace Random {

void Seed(uint32_t seed);

/// From `min` up to, but not including, `max`.
float Range(float min, float max);
int Index(int count);

}  // namespace Random
