/*
 * Connects the settings widgets with the store in both directions. Awake fills the dropdowns and
 * passes each widget's changes to a setter of the store; while the panel is enabled, the store's
 * change event runs UpdateWidgets, which writes the stored values back. The texts beside the
 * sliders therefore follow the store, not the slider. The frame rate bypasses the store and goes
 * through FrameRatePreference.
 */
#include "menu/settings/Settings.h"

#include <algorithm>

#include "backend/account/AccountDeletion.h"
#include "backend/feedback/DeletionConfirmPanel.h"
#include "engine/text/Localization.h"
#include "scene/hud/AdjustmentSettings.h"
#include "storage/FrameRatePreference.h"
#include "storage/SettingsDataSO.h"

namespace {

constexpr std::string_view QualityKeys[] = {"settings.quality.low", "settings.quality.medium", "settings.quality.high"};

// The slider takes the raw value and the text the share of the normal amount. For volumes the two
// are equal, for adjustments they differ.
void ShowAmount(const Settings::Amount& amount, float value, float share) {
    amount.slider->SetValue(value);
    amount.text->SetText(FormatFloatToStringPercentage(share));
}

/// Ten steps of an adjustment double the normal amount.
void ShowAdjustment(const Settings::Amount& amount, float value) {
    // A value of 0 gives a share of 1, the normal amount, and a value of 5 gives 1.5.
    ShowAmount(amount, value, value / 10 + 1);
}

}  // namespace

void Settings::Awake() {
    FillDropdowns();
    BindToStore();
    // The dropdown reports only a position, so frameRates must keep the order in which
    // FillDropdowns made the options.
    view.frameRateDropdown->changed.Subscribe(*this,
                                              [this](int index) { FrameRatePreference::Set(frameRates[index]); });
    view.deleteAccountButton->clicked.Subscribe(
        *this, [this] { DeletionConfirmPanel::Show("confirm_delete.account", [this] { DeleteAccount(); }); });
}

void Settings::FillDropdowns() {
    std::vector<std::string> languages;
    for (const Language& language : Localization::Languages()) languages.emplace_back(language.name);
    view.languageDropdown->SetOptions(std::move(languages));

    frameRates = FrameRatePreference::SupportedFrameRates();
    std::vector<std::string> rates;
    for (const int rate : frameRates)
        rates.push_back(Localization::Text("settings.frames_per_second", {std::to_string(rate)}));
    view.frameRateDropdown->SetOptions(std::move(rates));
}

void Settings::BindToStore() {
    const auto bind = [this](auto* control, auto setter) {
        // The store is bound as the object of the setter, so the control's new value becomes its
        // argument. The setter must accept the type that the control reports.
        control->changed.Subscribe(*this, std::bind_front(setter, &store));
    };
    bind(view.languageDropdown, &SettingsDataSO::SetLanguage);
    bind(view.graphicsQuality.slider, &SettingsDataSO::SetGraphicsQuality);
    bind(view.music.slider, &SettingsDataSO::SetMusicVolume);
    bind(view.sounds.slider, &SettingsDataSO::SetSoundsVolume);
    bind(view.twistSpeed.slider, &SettingsDataSO::SetTwistSpeed);
    bind(view.playerStrength.slider, &SettingsDataSO::SetPlayerStrength);
    bind(view.showButtonsToggle, &SettingsDataSO::SetShowButtons);
    bind(view.showTouchInputsToggle, &SettingsDataSO::SetShowTouchInputs);
    bind(view.reverseTwistToggle, &SettingsDataSO::SetReverseTwist);
    bind(view.reversePommelToggle, &SettingsDataSO::SetReversePommel);
}

// The store is not heard while the panel is disabled, so the widgets are refreshed at once after
// subscribing.
void Settings::OnEnable() {
    store.OnSettingsChanged.Subscribe(*this, [this] { UpdateWidgets(); });
    UpdateWidgets();
    // UpdateWidgets leaves the frame rate out, as it comes from FrameRatePreference, so the
    // dropdown is set each time the panel is enabled.
    const auto rate = std::ranges::find(frameRates, FrameRatePreference::Current());
    view.frameRateDropdown->SetIndex(static_cast<int>(rate - frameRates.begin()));
}

void Settings::OnDisable() {
    store.OnSettingsChanged.Unsubscribe(*this);
}

void Settings::UpdateWidgets() {
    const SettingsData& data = store.SettingsData();
    view.languageDropdown->SetIndex(Localization::IndexOf(data.language.value_or("")));
    view.graphicsQuality.slider->SetValue(static_cast<float>(data.graphicsQuality));
    // The level is an index into QualityKeys and must be 0, 1 or 2. A further level needs a key of
    // its own.
    view.graphicsQuality.text->SetKey(QualityKeys[store.QualityLevel()]);
    ShowAmount(view.music, data.musicVolume, data.musicVolume);
    ShowAmount(view.sounds, data.soundsVolume, data.soundsVolume);
    ShowAdjustment(view.twistSpeed, data.twistSpeed);
    ShowAdjustment(view.playerStrength, data.playerStrength);
    view.showButtonsToggle->SetOn(data.showButtons);
    view.showTouchInputsToggle->SetOn(data.showTouchInputs);
    view.reverseTwistToggle->SetOn(data.reverseTwist);
    view.reversePommelToggle->SetOn(data.reversePommel);
}

Task<> Settings::DeleteAccount() {
    // Exists is asked after the await, since the panel may be gone by then. If the request does
    // not succeed, the button stays usable for another try.
    if (!co_await deletion.Request() || !Exists()) co_return;
    view.deleteAccountButton->SetInteractable(false);
    view.deleteAccountButton->label->SetKey("DeleteAccountRequested");
}
