#pragma once

#include <array>

#include "core/math/Rotation.h"

/// Conversions to and from the solver's arrays of doubles. It needs no change of handedness: the equations of motion
/// are the same in a mirror.
namespace Ode {

inline glm::dvec3 ToVector(const double* xyz) {
    return {xyz[0], xyz[1], xyz[2]};
}

inline glm::dquat ToQuaternion(const double* wxyz) {
    return {wxyz[0], wxyz[1], wxyz[2], wxyz[3]};
}

inline std::array<double, 4> ToArray(const glm::dquat& rotation) {
    return {rotation.w, rotation.x, rotation.y, rotation.z};
}

/// A spring and damper as a soft velocity constraint, integrated implicitly so that any stiffness is stable. For an
/// error e the constraint aims at the velocity `rate` * e and yields by `softness` per unit of force.
struct SoftSpring {
    SoftSpring(double spring, double damper, double seconds)
        : softness(1 / (seconds * spring + damper)), rate(spring * softness) {}

    double softness;
    double rate;
};

/// The yield of a constraint that is meant to be rigid. It keeps redundant constraints solvable.
constexpr double Rigid = 1e-5;

/// The share of a penetration, or of an overrun hinge limit, that one sub-step corrects.
constexpr double ContactCorrection = 0.2;

}  // namespace Ode
