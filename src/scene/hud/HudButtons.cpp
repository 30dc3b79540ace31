/*
 * Keeps one list of buttons for play and one for the editor, and switches the list of the current
 * mode with the control locks. Taking a button off its list ends that control, and the trimming
 * methods hide what they remove. Fading works apart from this, through alpha.
 */
#include "scene/hud/HudButtons.h"

#include "scene/hud/HudFade.h"
#include "storage/sync/PlayerStores.h"

namespace {

constexpr size_t MapTestButtonCount = 3;

}  // namespace

// The list is copied, so trimming it leaves the one in the HUD whole. The stores and the HUD are
// held by reference and must outlive this object.
HudButtons::HudButtons(const PlayerStores& stores, const GameHud& hud)
    : gameButtons(hud.gameButtons), stores(stores), hud(hud) {}

void HudButtons::ApplyButtonVisibility(bool areControlsUnlocked) const {
    for (Button* button : stores.session.IsEditing() ? editorButtons : gameButtons) {
        if (button) button->Object().SetActive(areControlsUnlocked);
    }
}

void HudButtons::HideOneButton(std::string_view name) {
    const auto isNamed = [name](const Ref<Button>& button) { return button && button->Object().name == name; };
    // The editor's list is searched only when the game list has no such button.
    if (std::erase_if(gameButtons, isNamed) == 0) std::erase_if(editorButtons, isNamed);
}

void HudButtons::KeepFirstGameButtons(size_t count) {
    // Goes by position, so a button removed earlier by name shifts the rest: without Replay, the
    // first three are Home, Spawn and Camera.
    for (; gameButtons.size() > count; gameButtons.pop_back()) gameButtons.back()->Object().SetActive(false);
}

void HudButtons::KeepOnlyHomeButton() {
    KeepFirstGameButtons(1);
}

void HudButtons::ShowMapTestButtons() {
    KeepFirstGameButtons(MapTestButtonCount);
    // Added after the trimming, which would otherwise remove it again.
    gameButtons.push_back(hud.backToEdit);
    hud.backToEdit->Object().SetActive(true);
}

void HudButtons::FadeButtons(bool isFadeIn, bool isControlsFadeIn, float deltaTime) {
    const bool isLesson = stores.session.IsTutorialMode() != TutorialVariant::None;
    // A lesson shows the controls even when the player's setting hides them.
    const bool showsControls = isLesson || (isControlsFadeIn && stores.settings.SettingsData().showButtons);
    hud.controls.group->alpha = HudFade::NextSliderAlpha(hud.controls.group->alpha, showsControls, deltaTime);

    if (!HudFade::IsIconFadeActive(fadeValue, isFadeIn)) return;
    fadeValue = HudFade::NextIconAlpha(fadeValue, isFadeIn, deltaTime);
    // Home lies outside the toolbar and needs its own group to fade along with it.
    for (SceneObject* icons : {hud.toolbar.Get(), &hud.home->Object()})
        icons->GetOrAdd<CanvasGroup>().alpha = fadeValue;
}
