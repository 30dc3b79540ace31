/*
 * Builds the widgets of each kind of list cell and pairs each builder with its grid size. A
 * builder gets an empty cell, adds the widgets, and finally adds the cell component with a View of
 * pointers to them. Four kinds share MapCard, where the whole card is one button; the custom map
 * has its own layout, because its name field and actions need input of their own. No item data is
 * set here: that comes later through the component's ConfigureCell.
 */
#include "menu/cells/CellLayouts.h"

#include "backend/dto/RequestRules.h"
#include "engine/ui/Widgets.h"
#include "menu/cells/LocalMapCells.h"
#include "menu/cells/RemoteMapCells.h"
#include "menu/cells/VisibilityButton.h"

namespace {

constexpr float MinCardWidth = 400;
constexpr float CardHeight = 344;
// Room for the name field and the action row: two rows of 80, two gaps of 10 and two paddings of
// 10 leave 226 for the picture.
constexpr float CardWithActionsHeight = 426;
constexpr float CardInset = 10;
constexpr float CaptionHeight = 84;
constexpr float ActionSize = 80;

// The width is a minimum, while the height is fixed. The theme's spacing serves both directions.
GridMetrics Cards(float height) {
    const float spacing = Theme::Current().spacing;
    return {MinCardWidth, height, spacing, spacing};
}

// Slightly tighter than the card's own corners, as the picture lies inside them: a control radius
// of 24 gives 24 - 10 / 2 = 19.
float CoverRadius() {
    return Theme::Current().controlRadius - CardInset / 2;
}

/// The sign behind the picture stands in for it while it loads, and for a map without one.
CoverImage* AddCover(SceneObject& frame) {
    // The icon has to be added before the picture to lie behind it.
    AddIcon(frame, "sports_gymnastics", 96).Tinted(Theme::Current().outline);
    const auto picture = AddImage(frame, Color::White(), CoverRadius()).Named("Cover").Fill();
    return &picture.Object().Add<CoverImage>(*picture);
}

Widget<Button> AddCornerButton(SceneObject& parent, std::string_view icon, std::string name) {
    // Both offsets are -18, which moves the button left and down from the top right corner.
    const Vector2 inset(-CardInset - 8);
    return AddIconButton(parent, icon, ButtonStyle::Glass, ActionSize)
        .Named(std::move(name))
        .At(Anchor::TopRight, inset);
}

/// A cover above a caption; all of it is one button.
struct MapCard {
    // Members are initialised in the order of declaration, and the others are built from the card,
    // so it has to stay first. Having the cover before the caption also puts the picture above the
    // text.
    Widget<UiImage> card;
    Button* button;
    CoverImage* cover;
    Widget<> caption;

    explicit MapCard(SceneObject& cell)
        : card(AddCard(cell).Named("Map").Fill().Column(0).Padding({CardInset, CardInset, CardInset, 4})),
          button(&card.Object().Add<Button>()),
          cover(AddCover(AddImage(card, Theme::Current().inset, CoverRadius()).Flex())),
          caption(AddColumn(card, -2).Height(CaptionHeight).Padding({14, 0}).Justified(Align::Center)) {
        button->face = card;
    }

    Widget<Label> AddName() const { return AddLabel(caption, {}, TextRole::Button).Named("MapName"); }
    Widget<Label> AddCreator() const { return AddLabel(caption, {}, TextRole::Caption).Muted().Ellipsized(); }

    // The chip sits 22 to the right of and 22 below the top left corner, opposite the corner
    // button.
    Chip AddCount(std::string_view icon) const {
        const Chip chip = AddChip(card, icon);
        chip.pill.At(Anchor::TopLeft, Vector2(1, -1) * (CardInset + 12));
        return chip;
    }
};

void BuildResourceMap(SceneObject& cell) {
    const MapCard card(cell);
    cell.Add<ResourceMapCell>(ResourceMapCell::View{card.button, card.cover, card.AddName().Centered()});
}

void BuildFavoriteMap(SceneObject& cell) {
    const MapCard card(cell);
    cell.Add<FavoriteMapCell>(FavoriteMapCell::View{card.button, card.cover, card.AddName().Centered().Ellipsized(),
                                                    AddCornerButton(card.card, "delete_outline", "Remove")});
}

// Both corner buttons take the same place. That works because MapSharedCell shows the first to the
// owner and the second to an administrator who is not the owner, so they are not active together.
void BuildSharedMap(SceneObject& cell) {
    const MapCard card(cell);
    cell.Add<MapSharedCell>(MapSharedCell::View{
        card.button, card.cover, card.AddName().Ellipsized(), card.AddCreator(), card.AddCount("play_arrow").label,
        AddCornerButton(card.card, "visibility_off", "Unshare"), AddCornerButton(card.card, "gavel", "AdminRemove")});
}

void BuildRoom(SceneObject& cell) {
    const MapCard card(cell);
    // Name and creator are created in this order because it is their order in the caption. The
    // privacy icon comes after the chip because it goes inside its pill.
    const auto name = card.AddName().Ellipsized();
    const auto creator = card.AddCreator();
    const Chip players = card.AddCount("person");
    const auto privacy = AddIcon(players.pill, "public", 28).Tinted(Theme::Current().onGlass);
    cell.Add<RoomCell>(RoomCell::View{card.button, card.cover, name, creator, players.label, privacy,
                                      AddCornerButton(card.card, "gavel", "AdminRemove")});
}

void BuildCustomMap(SceneObject& cell) {
    using VelmoraShared::Validation::PlayerTextLimits::MapNameMaxLength;
    const auto card = AddCard(cell).Fill().Column(CardInset).Padding(CardInset);
    const auto play = AddWidget<Button>(card, "Play").Flex();
    play->face = play.Object().Add<UiImage>(Theme::Current().inset, CoverRadius());
    // The remaining pointers are null until they are assigned below. Each has to be set before
    // CustomMapCell is added, as its constructor subscribes to the controls at once.
    CustomMapCell::View view{.mainButton = play, .cover = AddCover(play)};

    // The limit is the one from the shared validation rules, so the field and those rules agree on
    // the length.
    view.mapNameInputField =
        AddTextField(card, "maps.name_placeholder", MapNameMaxLength).Named("MapName").Height(ActionSize);
    view.mapNameInputField->Line().font = Theme::Current().FontOf(TextRole::Button);
    const auto actions = AddRow(card, CardInset);
    // Takes the width that the two square buttons leave: on a card 400 wide, 400 - 20 padding -
    // 160 buttons - 20 gaps = 200.
    view.visibilityButton = AddVisibilityButton(actions).Flex().Height(ActionSize).Row(8).Padding({14, 0});
    view.visibilityButton->label->font.size = Theme::Current().FontOf(TextRole::Caption).size;
    view.editButton = AddIconButton(actions, "edit", ButtonStyle::Secondary, ActionSize).Named("Edit");
    view.duplicateButton =
        AddIconButton(actions, "content_copy", ButtonStyle::Secondary, ActionSize).Named("Duplicate");
    view.removeButton = AddCornerButton(card, "delete_outline", "Remove");
    cell.Add<CustomMapCell>(view);
}

}  // namespace

CellLayout CellLayouts::ResourceMap() {
    return {Cards(CardHeight), BuildResourceMap};
}

CellLayout CellLayouts::CustomMap() {
    return {Cards(CardWithActionsHeight), BuildCustomMap};
}

CellLayout CellLayouts::FavoriteMap() {
    return {Cards(CardHeight), BuildFavoriteMap};
}

CellLayout CellLayouts::SharedMap() {
    return {Cards(CardHeight), BuildSharedMap};
}

CellLayout CellLayouts::Room() {
    return {Cards(CardHeight), BuildRoom};
}
