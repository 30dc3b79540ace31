#pragma once

#include "scene/hud/GameHud.h"

struct PlayerStores;

/// Decides which of the scene's buttons show, and fades them and the touch controls.
class HudButtons {
public:
    HudButtons(const PlayerStores& stores, const GameHud& hud);

    /// Each list follows the control locks in its own mode.
    std::vector<Ref<Button>> gameButtons;
    std::vector<Ref<Button>> editorButtons;

    void ApplyButtonVisibility(bool areControlsUnlocked) const;
    /// The button stays as it is from now on, whatever the locks do.
    void HideOneButton(std::string_view name);
    void KeepOnlyHomeButton();
    void ShowMapTestButtons();

    /// The icons give way to a finger on the screen; the touch controls show while the player has control.
    void FadeButtons(bool isFadeIn, bool isControlsFadeIn, float deltaTime);

private:
    void KeepFirstGameButtons(size_t count);

    const PlayerStores& stores;
    const GameHud& hud;
    float fadeValue = 1;
};
