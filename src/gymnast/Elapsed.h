#pragma once

#include <cmath>

#include "engine/objects/Time.h"

/// Game seconds since that moment, in the clock's whole microseconds. A plain difference rounds differently as the
/// game grows older, and a rule that waits exactly five steps would then take now five and now six.
inline double SecondsSince(double gameTime) {
    return std::round((Time::Game() - gameTime) * 1e6) / 1e6;
}
