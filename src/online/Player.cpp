/*
 * Turns an identity into a dressed avatar and poses it in each frame. Awake builds the bones,
 * gives them to movementSync and dresses them; LateUpdate then copies the spawner's gymnast for
 * the local owner, or blends received poses for the others. Both paths return whether there was a
 * pose, and that answer decides whether the avatar is visible.
 */
#include "online/Player.h"

#include "core/Unicode.h"
#include "cosmetics/builder/CharacterSkeleton.h"
#include "engine/objects/Time.h"
#include "engine/render/Renderer.h"
#include "online/RoomHub.h"
#include "online/RoomLayout.h"

std::string PlayerIdentity::DisplayName() const {
    return Unicode::IsBlank(Username) ? PlayfabId : Username;
}

Template Player::Avatar(CharacterBuilder& builder, const PlayerIdentity& identity, RoomHub* room) {
    return [&builder, identity, room](SceneObject& avatar) {
        avatar.name = room ? fmt::format("Player {} ({})", identity.Id, identity.Username) : "Solo Avatar";
        avatar.layer = Layer::Player;
        avatar.Add<Player>(builder, identity, room);
    };
}

Player::Player(CharacterBuilder& builder, const PlayerIdentity& identity, RoomHub* room)
    : identity(identity), builder(builder), room(room) {}

void Player::Awake() {
    characterTransforms = Skeleton::Build(Object());
    movementSync.emplace(characterTransforms);
    SceneObject& root = characterTransforms[Bone::Root];
    cosmeticInstances =
        builder.InstantiateCharacter(identity.characterSelection, Object(), CharacterSkeleton::GetBonesFromRoot(root));
    if (!identity.IsLocalOwner) nameLabel = AddNameLabel(Object(), root, identity.DisplayName(), identity.isAdmin);
    // Comes last, when the renderers and the label exist to be switched off. visible starts out
    // true, so this first call gets past the early return in SetVisible.
    SetVisible(false);
}

/// After all of the frame's movement, so that the hands never trail the bar.
void Player::LateUpdate() {
    // room is used unchecked here, so an avatar with IsLocalOwner false needs one.
    SetVisible(identity.IsLocalOwner ? FollowGymnast()
                                     : movementSync->Interpolate(Time::Delta(), room->MovementRate()));
}

bool Player::FollowGymnast() {
    if (!movementSync->UpdatePositionRotation(spawner)) return false;
    // Every frame, since a room's avatar outlives the scene and its camera.
    spawner->SetHeadHatObjects(cosmeticInstances[CharacterCategory::HAT], cosmeticInstances[CharacterCategory::HEAD]);
    const MovementUpdate* pose = room ? movementSync->TakePoseToSend(Time::Delta(), room->MovementRate()) : nullptr;
    if (pose) room->SendMovement(identity.Id, *pose);
    return true;
}

/// Through the renderers, since the camera switches the objects of head and hat.
void Player::SetVisible(bool value) {
    // Stores the new value and compares the old one, so the renderers are walked on a change and
    // not in every frame.
    if (std::exchange(visible, value) == value) return;
    Object().ForEachInChildren<Renderer>([value](Renderer& renderer) { renderer.SetEnabled(value); });
    if (nameLabel) nameLabel->SetActive(value);
}
