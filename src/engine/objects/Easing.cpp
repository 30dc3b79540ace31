/*
 * Computes each curve from a few shapes; the out curves of the power and back kinds are their in
 * curves turned about the centre, 1 - f(1 - t).
 */
#include "engine/objects/Easing.h"

#include "core/math/Scalar.h"

namespace {

/// Overshoots by a tenth.
constexpr float BackOvershoot = 1.70158f;
// One full swing takes this share of the progress.
constexpr float ElasticPeriod = 0.3f;

float In(float t, float power) {
    return std::pow(t, power);
}

float Out(float t, float power) {
    return 1 - In(1 - t, power);
}

// Two half-size curves meet at 0.5: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float t, float power) {
    return t < 0.5f ? In(2 * t, power) / 2 : 1 - In(2 - 2 * t, power) / 2;
}

// Dips below 0 first: 0.5 gives about -0.088.
float InBack(float t) {
    return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Pins both ends; the elastic formula alone would give about 1.0005 at 1.
    if (t <= 0 || t >= 1) return Math::Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return In(t, 2);
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InQuint: return In(t, 5);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::OutSine: return std::sin(t * Math::Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Math::Pi)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Math::Pi / ElasticPeriod);
    }
    return t;
}
