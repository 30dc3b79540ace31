#include "online/Player.h"

#include "cosmetics/builder/CharacterSkeleton.h"
#include "cosmetics/stores/CharacterSelectionSO.h"

Template Player::SoloAvatar(CharacterBuilder& builder, const CharacterSelectionSO& characterSelectionSO) {
    return [&](SceneObject& avatar) {
        avatar.name = "Solo Avatar";
        avatar.layer = Layer::Player;
        avatar.Add<Player>(builder, characterSelectionSO, Skeleton::Build(avatar));
    };
}

Player::Player(CharacterBuilder& builder, const CharacterSelectionSO& characterSelectionSO,
               const Bones& characterTransforms)
    : characterTransforms(characterTransforms), builder(builder), characterSelectionSO(characterSelectionSO) {}

void Player::Start() {
    Dress(characterSelectionSO.CharacterSelection());
    PassHeadAndHatToCamera();
}

/// After all of the frame's movement, so that the hands never trail the bar.
void Player::LateUpdate() {
    SetVisible(movementSync.UpdatePositionRotation(spawner));
}

void Player::Dress(const CharacterSelection& characterSelection) {
    const std::vector<SceneObject*> bones = CharacterSkeleton::GetBonesFromRoot(characterTransforms[Bone::Root]);
    cosmeticInstances = builder.InstantiateCharacter(characterSelection, Object(), bones);
}

void Player::PassHeadAndHatToCamera() {
    if (!spawner) return;
    spawner->SetHeadHatObjects(cosmeticInstances[CharacterCategory::HAT], cosmeticInstances[CharacterCategory::HEAD]);
}

/// Through the renderers, since the camera switches the objects of head and hat.
void Player::SetVisible(bool value) {
    if (std::exchange(visible, value) == value) return;
    Object().ForEachInChildren<Renderer>([value](Renderer& renderer) { renderer.SetEnabled(value); });
}
