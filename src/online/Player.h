#pragma once

#include "cosmetics/builder/CharacterBuilder.h"
#include "online/PlayerMovementSync.h"

class RoomHub;

/// Who an avatar stands for. In solo play only the look matters.
struct PlayerIdentity {
    CharacterSelection characterSelection;
    uint16_t Id = 0;  ///< Of the connection.
    std::string Username;
    std::string PlayfabId;
    bool isAdmin = false;
    bool IsLocalOwner = true;

    /// The account's id stands in for a blank name.
    std::string DisplayName() const;
};

/// An avatar: a dressed figure that shows a gymnast's pose. The player's own copies the gymnast, which has no looks
/// and is replaced at every spawn, and in a room sends that pose on; the others follow the poses that arrive. It is
/// unseen for as long as it has no pose to show.
class Player final : public Component {
public:
    /// The game scene's controller sets this when it wakes and clears it when it is destroyed.
    static inline IAvatarScene* spawner = nullptr;

    /// The room is null in solo play.
    static Template Avatar(CharacterBuilder& builder, const PlayerIdentity& identity, RoomHub* room = nullptr);

    Player(CharacterBuilder& builder, const PlayerIdentity& identity, RoomHub* room);

    const PlayerIdentity identity;

    const Bones& CharacterTransforms() const { return characterTransforms; }
    const CharacterParts& CosmeticInstances() const { return cosmeticInstances; }

    void UpdateMove(Message& body) { movementSync->UpdateMove(body); }

private:
    void Awake() override;
    void LateUpdate() override;

    bool FollowGymnast();
    void SetVisible(bool value);

    CharacterBuilder& builder;
    RoomHub* room;
    Bones characterTransforms{};
    std::optional<PlayerMovementSync> movementSync;
    CharacterParts cosmeticInstances;
    Ref<SceneObject> nameLabel;
    bool visible = true;
};
