#pragma once

#include "core/tasks/Task.h"
#include "engine/ui/Widgets.h"

class AccountDeletion;
class SettingsDataSO;

/// The settings panel. While it shows, it mirrors the store into its widgets and hands their changes to the store.
class Settings final : public Component {
public:
    /// A slider and the text of its value.
    struct Amount {
        Slider* slider = nullptr;
        Label* text = nullptr;
    };

    struct View {
        Dropdown* languageDropdown = nullptr;
        Dropdown* frameRateDropdown = nullptr;
        Amount graphicsQuality;
        Amount music;
        Amount sounds;
        Amount twistSpeed;
        Amount playerStrength;
        Toggle* showButtonsToggle = nullptr;
        Toggle* showTouchInputsToggle = nullptr;
        Toggle* reverseTwistToggle = nullptr;
        Toggle* reversePommelToggle = nullptr;
        Button* deleteAccountButton = nullptr;
    };

    Settings(SettingsDataSO& store, AccountDeletion& deletion, const View& view)
        : store(store), deletion(deletion), view(view) {}

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void FillDropdowns();
    void BindToStore();
    void UpdateWidgets();
    Task<> DeleteAccount();

    SettingsDataSO& store;
    AccountDeletion& deletion;
    View view;
    std::vector<int> frameRates;
};
