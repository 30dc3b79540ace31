#pragma once

#include "cosmetics/builder/CharacterBuilder.h"
#include "online/PlayerMovementSync.h"

class CharacterSelectionSO;

/// An avatar: a dressed figure that shows a gymnast's pose. The gymnast itself has no looks and is replaced at
/// every spawn, while the avatar stays. It is unseen for as long as it has no pose to show.
class Player final : public Component {
public:
    /// The game scene's controller sets this when it wakes and clears it when it is destroyed.
    static inline IAvatarScene* spawner = nullptr;

    /// The player's own avatar in solo play. It dresses in the saved selection when it starts.
    static Template SoloAvatar(CharacterBuilder& builder, const CharacterSelectionSO& characterSelectionSO);

    Player(CharacterBuilder& builder, const CharacterSelectionSO& characterSelectionSO,
           const Bones& characterTransforms);

    const Bones characterTransforms;
    const CharacterParts& CosmeticInstances() const { return cosmeticInstances; }

private:
    void Start() override;
    void LateUpdate() override;

    void Dress(const CharacterSelection& characterSelection);
    void PassHeadAndHatToCamera();
    void SetVisible(bool value);

    CharacterBuilder& builder;
    const CharacterSelectionSO& characterSelectionSO;
    PlayerMovementSync movementSync{characterTransforms};
    CharacterParts cosmeticInstances;
    bool visible = true;
};
