#pragma once

#include <array>
#include <string>

#include "engine/physics/HingeJoint.h"

/// assets/gymnast/body.json. Places are those of the standby pose, measured from the hands.
struct BodyDefinition {
    static constexpr size_t PartCount = 6;

    struct Hinge {
        Vector3 at;
        JointLimits limits;
    };

    struct Part {
        std::string name;
        float mass = 0;
        Vector3 inertia;
        /// The hand's is thin, so that the palms reach the floor; the feet's has a long heel, so that they can stand.
        Vector3 colliderSize;
        Vector3 colliderCenter;
        /// The wrist's anchors are fixed fractions of the hand's and the arm's scale, which must be as 1 to 3.62.
        float scale = 1;
        Vector3 position;
        float turn = 0;  ///< About Z.
        bool passesBars = false;
        Hinge hinge;  ///< To the part before. The arm's is set by `GymnastBody`.
    };

    float springDamping = 0;
    float barCatchRadius = 0;
    Vector3 figureOrigin;
    /// How far the visible shoulders sit along the arm from its pivot, so that they rise and drop with it.
    float shoulderReach = 0;
    float skullRadius = 0;
    Vector3 skullCenter;  ///< In the torso's frame.
    Vector3 legBlockerSize;
    Vector3 legBlockerCenter;
    std::array<Part, PartCount> parts;

    /// Read once. Throws `AssetError`.
    static const BodyDefinition& Get();
};
