#pragma once

#include "engine/objects/SceneObject.h"

/// For an object that code poses in the physics step: between steps it shows a blend of its last two local poses, in
/// time with the bodies. A pose that is set outside a step stands as it is.
class SmoothedMotion final : public Component {
private:
    friend class PhysicsWorld;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;

    void BeginStep();
    void EndStep();
    void ShowBetweenSteps(float fraction);

    Pose LocalPose() const { return {Object().LocalPosition(), Object().LocalRotation()}; }
    void FollowObject();
    void Show(const Pose& pose);

    Pose previous;
    Pose current;
    Pose shown;
    const SceneObject* parent = nullptr;  ///< Poses under different parents do not blend.
};
