#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"

/// Takes bodies out of the simulation while a replay moves their objects, and puts them back as they were.
class ReplayPhysics {
public:
    /// Ignores a null body and one that is suspended already.
    void Suspend(Rigidbody* body);
    /// A body that was destroyed meanwhile is skipped.
    void Restore();

private:
    struct BodyState {
        explicit BodyState(Rigidbody& body);
        void Restore() const;

        Ref<Rigidbody> body;
        Vector3 position;
        Quaternion rotation;
        Vector3 velocity;
        Vector3 angularVelocity;
        bool isKinematic;
        bool useGravity;
        bool detectCollisions;
        bool isSleeping;
        bool interpolation;
    };

    std::vector<BodyState> bodies;
};
