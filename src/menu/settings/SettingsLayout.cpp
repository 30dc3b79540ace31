/*
 * Builds the settings dialog: a header, two columns of controls, and a footer with links and the
 * deletion of the account. The helpers create the widgets and note them in a Settings::View, which
 * goes to the Settings component once it is complete. The display name has a component of its own
 * and no place in the view. What needs an account is registered with ConnectionObjects and starts
 * hidden.
 */
#include "menu/settings/SettingsLayout.h"

#include "backend/dto/RequestRules.h"
#include "backend/dto/SettingsLimits.h"
#include "core/AppSettings.h"
#include "menu/screens/ScreenParts.h"
#include "menu/settings/DisplayNameInput.h"
#include "menu/settings/Settings.h"

namespace {

constexpr float DialogWidth = 1760;
constexpr float RowSpacing = 12;
constexpr float ValueWidth = 130;

// The third number is the step. Whole steps keep the slider on levels that have a name.
constexpr SliderRange QualityRange{SettingsLimits::MinGraphicsQuality, SettingsLimits::MaxGraphicsQuality, 1};
constexpr SliderRange VolumeRange{SettingsLimits::MinVolume, SettingsLimits::MaxVolume, 0.01f};
// One step of 0.5 changes the shown amount by 5 percentage points, because Settings displays value
// / 10 + 1.
constexpr SliderRange AdjustmentRange{SettingsLimits::MinAdjustment, SettingsLimits::MaxAdjustment, 0.5f};

struct Link {
    // The name under which the link's address is looked up; the address itself is only tested for
    // being there, and `open` does the opening.
    const char* setting;
    const char* key;
    void (*open)();
};

constexpr Link Links[] = {
    {"website", "settings.link.website", SettingsDataSO::OpenWebsiteURL},
    {"discord", "settings.link.discord", SettingsDataSO::OpenDiscordURL},
    {"youtube", "settings.link.youtube", SettingsDataSO::OpenYoutubeURL},
    {"instagram", "settings.link.instagram", SettingsDataSO::OpenInstagramURL},
    {"tiktok", "settings.link.tiktok", SettingsDataSO::OpenTikTokURL},
};

Widget<> AddSection(SceneObject& parent, std::string_view titleKey) {
    const auto section = AddColumn(parent, RowSpacing).Flex();
    AddLabel(section, titleKey, TextRole::Button).Tinted(Theme::Current().accent);
    return section;
}

// The slider is created first and so stands left of its text. The text has a fixed width, so the
// slider keeps its length when the number gains a digit; it stays blank until Settings fills it.
Settings::Amount AddAmount(SceneObject& section, std::string name, std::string_view key, const SliderRange& range) {
    const auto row = AddFieldRow(section, key);
    return {AddSlider(row, range).Named(std::move(name)).Flex(),
            AddLabel(row).Muted().Aligned(TextAlign::Right).Width(ValueWidth)};
}

void AddDisplayName(SceneObject& section, const MenuServices& services, ConnectionObjects& connection) {
    using VelmoraShared::Validation::PlayerTextLimits::DisplayNameMaxLength;
    const auto row = AddFieldRow(section, "settings.display_name");
    // The whole row is registered, so the caption disappears together with the field.
    ShowOnlyOnline(row, connection);
    const auto field = AddTextField(row, "settings.name_placeholder", DisplayNameMaxLength).Named("DisplayName").Flex();
    // The component belongs to the row, not to the dialog, so it goes with the part that the
    // connection shows and hides.
    row.Object().Add<DisplayNameInput>(services.stores.session, services.backend.client, *field);
}

void AddGeneral(SceneObject& section, Settings::View& view) {
    // Both dropdowns are left without options here; Settings fills them when it awakes.
    view.languageDropdown = AddDropdown(AddFieldRow(section, "settings.language")).Named("Language").Flex();
    view.frameRateDropdown = AddDropdown(AddFieldRow(section, "settings.frame_rate")).Named("FrameRate").Flex();
    view.graphicsQuality = AddAmount(section, "Graphics", "settings.graphics", QualityRange);
    view.music = AddAmount(section, "Music", "settings.music", VolumeRange);
    view.sounds = AddAmount(section, "Sounds", "settings.sounds", VolumeRange);
}

void AddControls(SceneObject& section, Settings::View& view) {
    view.playerStrength = AddAmount(section, "Strength", "settings.strength", AdjustmentRange);
    view.twistSpeed = AddAmount(section, "TwistSpeed", "settings.twist_speed", AdjustmentRange);
    view.reverseTwistToggle = AddToggle(section, "settings.reverse_twist").Named("ReverseTwist");
    view.reversePommelToggle = AddToggle(section, "settings.reverse_pommel").Named("ReversePommel");
    view.showButtonsToggle = AddToggle(section, "settings.show_buttons").Named("ShowButtons");
    view.showTouchInputsToggle = AddToggle(section, "settings.show_touches").Named("ShowTouches");
}

Widget<Button> AddFooterButton(SceneObject& footer, std::string_view key, ButtonStyle style) {
    const auto button = AddButton(footer, key, style).Height(80).Padding({24, 0});
    button->label->font.size = 30;
    return button;
}

void AddFooter(SceneObject& body, Settings::View& view, ConnectionObjects& connection) {
    const auto footer = AddRow(body, RowSpacing);
    AddLinkButtons(footer, AppSettings()["links"]);
    // The spacer takes up the free width and pushes the delete button to the far end, away from
    // the links.
    AddSpacer(footer);
    view.deleteAccountButton =
        AddFooterButton(footer, "settings.delete_account", ButtonStyle::Plain).Named("DeleteAccount");
    view.deleteAccountButton->label->color = Theme::Current().danger;
    ShowOnlyOnline(view.deleteAccountButton->Object(), connection);
}

}  // namespace

void AddLinkButtons(SceneObject& footer, const ContentNode& links) {
    for (const Link& link : Links) {
        // A missing setting reads as empty text, so it is skipped just like one that is set but
        // empty.
        if (links.Get<std::string>(link.setting, "").empty()) continue;
        AddFooterButton(footer, link.key, ButtonStyle::Secondary).OnClick(link.open);
    }
}

// The caller decides through `connection` whether the account controls can appear. If nobody acts
// on its lists, as with the one in AddInGameSettings, the name row and the delete button stay
// hidden.
Dialog& AddSettingsDialog(SceneObject& canvas, const MenuServices& services, ConnectionObjects& connection) {
    // The dialog gets no title of its own, because the row below holds both the title and the
    // close button.
    Dialog& dialog = *AddDialog(canvas, {}, DialogWidth).Named("SettingsPanel");
    const auto body = AsWidget(dialog.Body()).Column(18).Padding({56, 36, 56, 40});
    const auto header = AddRow(body);
    AddLabel(header, "settings.title", TextRole::Title).Flex();
    // The capture refers to the dialog object itself, not to the local reference, so it remains
    // valid after this function returns.
    AddIconButton(header, "close").Named("Close").OnClick([&dialog] { dialog.Close(); });

    Settings::View view;
    const auto columns = AddRow(body, 80, Align::Start);
    const auto general = AddSection(columns, "settings.general");
    AddDisplayName(general, services, connection);
    AddGeneral(general, view);
    AddControls(AddSection(columns, "settings.controls"), view);
    AddDivider(body);
    AddFooter(body, view, connection);

    // This has to come last: Settings keeps a copy of the view, so a pointer set afterwards would
    // not reach it. It also uses the pointers without testing them, so each one must be set by
    // now.
    dialog.Object().Add<Settings>(services.stores.settings, services.backend.deletion, view);
    return dialog;
}
