#include "online/PlayerMovementSync.h"

bool PlayerMovementSync::UpdatePositionRotation(const IAvatarScene* spawner) {
    const Bones* gymnast = spawner ? spawner->GymnastBones() : nullptr;
    if (!gymnast) return false;
    for (int i = 0; i < BoneCount; ++i) {
        if (i < PositionedBones) characterTransforms[i]->SetPosition((*gymnast)[i]->Position());
        characterTransforms[i]->SetRotation((*gymnast)[i]->Rotation());
    }
    return true;
}
