#pragma once

#include <algorithm>

/// How often something may be done: a burst at once, and after that at a steady rate.
class Allowance {
public:
    Allowance(double burst, double perSecond) : burst(burst), perSecond(perSecond), left(burst) {}

    /// `now` is in seconds on any one clock.
    bool TryTake(double now) {
        left = std::min(burst, left + std::max(0.0, now - lastTime) * perSecond);
        lastTime = now;
        if (left < 1) return false;
        left -= 1;
        return true;
    }

private:
    double burst;
    double perSecond;
    double left;
    double lastTime = 0;
};
