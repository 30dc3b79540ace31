#pragma once

#include "cosmetics/builder/Skeleton.h"

/// What avatars need of the game scene's controller.
class IAvatarScene {
public:
    /// The visible bones of the player's gymnast, or null while there is none.
    virtual const Bones* GymnastBones() const = 0;

    /// The camera hides these two in first-person views.
    virtual void SetHeadHatObjects(SceneObject* hat, SceneObject* head) = 0;

protected:
    ~IAvatarScene() = default;
};
