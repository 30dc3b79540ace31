/*
 * Makes text buttons and round icon buttons and gives them their colours. Both kinds start in
 * `AddBareButton`, which supplies the face image, then get their icon or label, and last go
 * through `SetButtonStyle`. That order matters, since the style colours only the parts already
 * attached to the button.
 */
#include "engine/ui/widgets/Buttons.h"

#include "engine/ui/widgets/Basics.h"

namespace {

constexpr float RaisedElevation = 10;
constexpr float SidePadding = 32;
constexpr float IconGap = 14;

struct ButtonColors {
    Color fill;
    Color ink;
};

ButtonColors ColorsOf(ButtonStyle style) {
    const Theme& theme = Theme::Current();
    switch (style) {
        case ButtonStyle::Primary: return {theme.accent, theme.onAccent};
        case ButtonStyle::Secondary: return {theme.inset, theme.text};
        case ButtonStyle::Raised: return {theme.surface, theme.text};
        case ButtonStyle::Glass: return {theme.glass, theme.onGlass};
        case ButtonStyle::Plain: return {theme.inset.WithAlpha(0), theme.text};
        // `Danger` leaves the switch for the return below it, so a value outside the enum also
        // gets a result.
        case ButtonStyle::Danger: break;
    }
    return {theme.danger, theme.onAccent};
}

Widget<Button> AddBareButton(SceneObject& parent, std::string_view name, float cornerRadius) {
    const auto button = AddWidget<Button>(parent, name.empty() ? "Button" : std::string(name));
    // White is only a starting colour; `SetButtonStyle` replaces it before the button is handed
    // out.
    button->face = button.Object().Add<UiImage>(Color::White(), cornerRadius);
    return button;
}

}  // namespace

Widget<Button> AddButton(SceneObject& parent, std::string_view key, ButtonStyle style, std::string_view icon) {
    const Theme& theme = Theme::Current();
    const auto button = AddBareButton(parent, key, theme.controlRadius).Height(theme.controlHeight);
    button.Row(IconGap).Padding({SidePadding, 0}).Justified(Align::Center);
    if (!icon.empty()) button->icon = AddIcon(button, icon);
    // The label exists even for an empty key, so a caller can set plain text on it, as the
    // dropdown does for its options.
    button->label = AddLabel(button, key, TextRole::Button);
    SetButtonStyle(*button, style);
    return button;
}

Widget<Button> AddIconButton(SceneObject& parent, std::string_view icon, ButtonStyle style, float size) {
    const Theme& theme = Theme::Current();
    const auto button = AddBareButton(parent, icon, UiImage::FullyRound).Size(size);
    // The icon grows with the button: at `controlHeight` it has the theme's icon size, at half
    // that height half of it.
    button->icon = AddIcon(button, icon, theme.iconSize * size / theme.controlHeight);
    SetButtonStyle(*button, style);
    return button;
}

void SetButtonStyle(Button& button, ButtonStyle style) {
    const auto [fill, ink] = ColorsOf(style);
    button.face->color = fill;
    // The gradient and the elevation are written for every style, also to clear them. Otherwise a
    // tab that was `Primary` would keep its light top after turning `Plain`.
    button.face->topColor = style == ButtonStyle::Primary ? std::optional(Theme::Current().accentLight) : std::nullopt;
    button.face->elevation = style == ButtonStyle::Raised ? RaisedElevation : 0;
    // A round button has no label and a text button may have no icon, but the face is required.
    if (button.label) button.label->color = ink;
    if (button.icon) button.icon->color = ink;
}
