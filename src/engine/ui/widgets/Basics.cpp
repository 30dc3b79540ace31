/*
 * Builds the themed display widgets by adding a child object with its component and chaining
 * settings on the returned handle, which the caller can go on adjusting. The larger ones are put
 * together from the smaller: panels, cards and chips start from `AddImage`, a badge is a restyled
 * chip, and an empty state is a column of images and labels. The theme is read at the time of each
 * call.
 */
#include "engine/ui/widgets/Basics.h"

#include "engine/objects/Time.h"

namespace {

constexpr float PanelElevation = 22;
constexpr float CardElevation = 9;
constexpr float ChipHeight = 48;

// The angle comes from the clock and not from a running sum, so it does not depend on the frame
// rate and spinners turn in step. At 12.25 seconds the fraction is 0.25 and the angle -90 degrees.
// Dropping whole turns before the cast to float keeps the motion fine after a long run.
class Spinning final : public Component {
    void Update() override {
        const auto turns = static_cast<float>(std::fmod(Time::Real(), 1.0));
        Object().SetLocalRotation(Math::Euler(0, 0, -360 * turns));
    }
};

}  // namespace

Widget<Canvas> AddCanvas(std::string name, int sortOrder) {
    return Widget(SceneObject::Create(std::move(name)).Add<Canvas>(sortOrder));
}

Widget<Canvas> AddCanvas(SceneObject& owner, std::string name, int sortOrder) {
    return AddWidget<Canvas>(owner, std::move(name), sortOrder);
}

Widget<CanvasGroup> AddGroup(SceneObject& parent, std::string name) {
    return AddWidget<CanvasGroup>(parent, std::move(name));
}

Widget<> AddRow(SceneObject& parent, float spacing, Align across) {
    return AddBox(parent, "Row").Row(spacing, across);
}

Widget<> AddColumn(SceneObject& parent, float spacing, Align across) {
    return AddBox(parent, "Column").Column(spacing, across);
}

Widget<GridLayout> AddGrid(SceneObject& parent, const GridMetrics& metrics) {
    return AddWidget<GridLayout>(parent, "Grid", metrics);
}

// Having flex and no content, it takes the spare length; two of them around a widget share it and
// so center that widget.
Widget<> AddSpacer(SceneObject& parent) {
    return AddBox(parent, "Spacer").Flex();
}

// Only the height is set; the width comes from a column that stretches its children.
Widget<UiImage> AddDivider(SceneObject& parent) {
    return AddImage(parent, Theme::Current().inset).Height(2);
}

Widget<UiImage> AddImage(SceneObject& parent, const Color& color, float cornerRadius) {
    return AddWidget<UiImage>(parent, "Image", color, cornerRadius);
}

Widget<UiImage> AddPanel(SceneObject& parent) {
    const Theme& theme = Theme::Current();
    const auto panel = AddImage(parent, theme.surface, theme.panelRadius).Named("Panel").Raised(PanelElevation);
    // A new image has no layout, so `Padding` also adds the default column that will stack the
    // panel's children.
    return panel.Padding(theme.padding).CatchingTouches();
}

Widget<UiImage> AddCard(SceneObject& parent) {
    const Theme& theme = Theme::Current();
    const auto card = AddImage(parent, theme.surface, theme.controlRadius).Named("Card").Raised(CardElevation);
    return card.Padding(theme.spacing).CatchingTouches();
}

Widget<Label> AddLabel(SceneObject& parent, std::string_view key, TextRole role) {
    const Theme& theme = Theme::Current();
    const auto label =
        AddWidget<Label>(parent, key.empty() ? "Label" : std::string(key), theme.FontOf(role), theme.text);
    // The key is set even when empty; such a label still gets a font and colour and can be given
    // text later.
    label->SetKey(key);
    return label;
}

Widget<Label> AddIcon(SceneObject& parent, std::string_view name, float size) {
    const auto icon = AddWidget<Label>(parent, "Icon", Font{FontFace::Icons, size}, Theme::Current().text);
    // The icon's name goes in as plain text, not as a key, because the icon font draws the glyph
    // for that name.
    icon->SetText(name);
    return icon.Size(size).Centered();
}

Chip AddChip(SceneObject& parent, std::string_view icon, std::string_view key, const Color& fill) {
    const Color ink = Theme::Current().onGlass;
    // The least width equals the height, so a chip with one digit stays a circle and does not
    // become narrower than it is tall.
    const auto pill = AddImage(parent, fill, UiImage::FullyRound).Named("Chip").Height(ChipHeight).MinSize(ChipHeight);
    pill.Row(8).Padding({14, 0}).Justified(Align::Center);
    if (!icon.empty()) AddIcon(pill, icon, 28).Tinted(ink);
    // The label is made even without a key, so the returned chip has one to fill in later;
    // `AddBadge` relies on this.
    const auto label = AddLabel(pill, key, TextRole::Caption).Tinted(ink);
    label->font.face = FontFace::Bold;
    return {pill, label};
}

Chip AddBadge(SceneObject& parent) {
    const Chip badge = AddChip(parent, {}, {}, Theme::Current().danger);
    // `At` takes the badge out of the parent's layout, and the offset moves it 12 past the corner
    // each way. To show it, the pill's object has to be activated.
    badge.pill.Named("Badge").At(Anchor::TopRight, {12, 12}).Hidden();
    badge.pill->borderWidth = 4;
    badge.pill->borderColor = Theme::Current().surface;
    badge.label.Named("BadgeCount");
    return badge;
}

Widget<UiImage> AddSpinner(SceneObject& parent, float size) {
    const auto ring = AddImage(parent, Theme::Current().accent).Named("Spinner").Size(size);
    // The ring's thickness follows its size, 10 for a size of 80. The fill of 0.7 leaves a gap,
    // without which the turning could not be seen.
    ring->ringWidth = size / 8;
    ring->fillAmount = 0.7f;
    ring.Object().Add<Spinning>();
    return ring;
}

Widget<> AddEmptyState(SceneObject& parent, std::string_view icon, std::string_view titleKey,
                       std::string_view hintKey) {
    const Theme& theme = Theme::Current();
    // `Fill` keeps the column out of any layout on the parent, so it is centered in the whole
    // area.
    const auto state = AddColumn(parent, 14, Align::Center).Named("EmptyState").Fill(theme.padding);
    state.Justified(Align::Center);
    const auto disc = AddImage(state, theme.inset, UiImage::FullyRound).Size(168);
    AddIcon(disc, icon, 88).Muted();
    // The empty box widens one gap: with the spacing of 14 on both sides, the heading stands 34
    // below the disc.
    AddBox(state).Height(6);
    AddLabel(state, titleKey, TextRole::Heading).Centered();
    if (!hintKey.empty()) AddLabel(state, hintKey).Muted().Centered().Wrapped().MaxSize(1000);
    return state;
}
