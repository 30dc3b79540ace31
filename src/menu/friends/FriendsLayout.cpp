/*
 * Builds the friends screen's widgets (a header with a refresh button, a tab bar and one page for
 * each tab) and returns pointers to them in a `FriendsView`. Every page holds a list, whose rows
 * come from one of the three `Build` functions, and each of these starts from a `PersonRow`. Pages
 * are added in the order of `FriendsTab`, because the controller uses that enum's values as
 * indexes into both the tabs and the panels.
 */
#include "menu/friends/FriendsLayout.h"

#include "backend/dto/RequestRules.h"
#include "menu/screens/ScreenParts.h"

namespace Kestrin::Friends {
namespace {

constexpr float ScreenWidth = 1320;
constexpr float RowHeight = 128;
constexpr float RowSpacing = 16;
constexpr float AvatarSize = 84;

// All three lists share these measures, so the content of any row has to fit in 128 units; the
// 84-unit avatar leaves 44 of them.
CellLayout Rows(Template build) {
    return {{.cellHeight = RowHeight, .spacing = RowSpacing, .padding = Theme::Current().spacing}, std::move(build)};
}

/// A player's name with a line of details below it; buttons go after it in the row.
struct PersonRow {
    // The constructor builds the widgets in the order of these fields: `name` needs `row`, and
    // `details` goes into the column that is the parent of `name`. Reordering them would use a
    // widget before it exists.
    Widget<UiImage> row;
    Widget<Label> name;
    Widget<> details;

    explicit PersonRow(SceneObject& cell)
        : row(AddCard(cell).Fill().Row(RowSpacing).Padding({20, 0})),
          name(AddName(row)),
          details(AddRow(*name.Object().Parent(), 14)) {}

    // Each call adds one more label to the same line, so the order of the calls is the order of
    // the details.
    Widget<Label> AddDetail() const { return AddLabel(details, {}, TextRole::Caption).Muted().Ellipsized(); }

private:
    static Widget<Label> AddName(SceneObject& row) {
        const Theme& theme = Theme::Current();
        AddIcon(AddImage(row, theme.inset, UiImage::FullyRound).Size(AvatarSize), "person", 52).Muted();
        return AddLabel(AddColumn(row, 0).Flex().Padding({8, 0}), {}, TextRole::Heading)
            .Named("PlayerName")
            .Ellipsized();
    }
};

void BuildFriend(SceneObject& cell) {
    const PersonRow person(cell);
    // Arguments in braces are evaluated from left to right, which fixes the order of the details
    // and buttons. As plain function arguments in parentheses they could be created in another
    // order.
    cell.Add<FriendCell>(
        FriendCell::View{person.name, person.AddDetail(), person.AddDetail().Tinted(Theme::Current().success),
                         AddButton(person.row, "friends.action.join", ButtonStyle::Primary, "play_arrow").Named("Join"),
                         AddIconButton(person.row, "person_remove").Named("RemoveFriend")});
}

void BuildRequest(SceneObject& cell) {
    const PersonRow person(cell);
    // A row is built without knowing its request, so it gets the buttons for both directions:
    // accept and reject for a received one, cancel for a sent one.
    cell.Add<FriendRequestCell>(
        FriendRequestCell::View{person.name, person.AddDetail(),
                                AddButton(person.row, "friends.action.accept", ButtonStyle::Primary).Named("Accept"),
                                AddButton(person.row, "friends.action.reject").Named("Reject"),
                                AddButton(person.row, "common.cancel").Named("CancelRequest")});
}

void BuildSuggestion(SceneObject& cell) {
    const PersonRow person(cell);
    // The action button has no text yet, since its meaning depends on the relationship:
    // `RunSuggestionAction` either sends a request or accepts one.
    cell.Add<NativeFriendSuggestionCell>(NativeFriendSuggestionCell::View{
        person.name, person.AddDetail(), AddIconButton(person.row, "sports_esports").Named("PlatformProfile"),
        AddButton(person.row, {}, ButtonStyle::Primary).Named("SuggestionAction")});
}

/// After the tab's text; on its corner it would seem to belong to the next tab.
BadgeView AddTabBadge(Button& tab) {
    const Chip badge = AddBadge(tab.Object());
    // Once the tab's layout places the pill, the offset it had as a floating badge has to go.
    badge.pill.Rect().ignoresLayout = false;
    badge.pill.Rect().anchoredPosition = {};
    return {&badge.pill.Object(), badge.label};
}

SceneObject& AddPage(FriendsView& view, SceneObject& pages, std::string name, std::string_view key,
                     std::string_view icon) {
    view.tabs->AddTab(key, icon).Named(name + "Tab");
    SceneObject& page = AddBox(pages, name + "Page").Fill();
    // Read before the push below: the list is empty only for the first page, so that one starts
    // active and the later ones hidden.
    page.SetActive(view.panels.empty());
    view.panels.push_back(&page);
    return page;
}

void AddFindFriends(FriendsView& view, SceneObject& page, ConnectionObjects& connection) {
    using VelmoraShared::Validation::PlayerTextLimits::DisplayNameMaxLength;
    const auto row = AddRow(AsWidget(page).Column(0)).Padding(BarPadding());
    ShowOnlyOnline(row, connection);
    view.displayNameInput =
        AddTextField(row, "friends.name_placeholder", DisplayNameMaxLength, "person_add").Named("FriendName").Flex();
    view.displayNameInput->face->color = Theme::Current().surface;
    view.showNativeFriendsListButton = AddIconButton(row, "sports_esports").Named("PlatformFriends");

    const EmptyMessage empty{"person_add", "friends.empty.find", "friends.empty.find_hint"};
    // The list gets a flexible box for the space that the input row leaves. The other pages hold
    // nothing but their list, so there it is laid out on the page itself.
    const ListView list = LayOutList(AddBox(page).Flex(), Rows(BuildSuggestion), empty, &connection);
    view.suggestionsScroller = &page.Add<ReusableNativeSuggestionsScroller>(list);
}

}  // namespace

BadgeView AddRequestBadge(SceneObject& button) {
    const Chip badge = AddBadge(button);
    return {&badge.pill.Object(), badge.label};
}

FriendsView LayOutFriendsScreen(SceneObject& canvas, ConnectionObjects& connection) {
    const ScreenFrame frame(canvas, "FriendsScreen", "friends.title");
    FriendsView view{.screenRect = &frame.sheet.MaxSize(ScreenWidth).Rect(), .closeButton = frame.backButton};
    view.refreshButton = AddIconButton(frame.header, "refresh", ButtonStyle::Raised).Named("Refresh");
    // Has to exist before the first `AddPage`, which adds its tab to `view.tabs`.
    view.tabs = AddTabs(AddBox(frame.sheet).Padding(BarPadding()));
    SceneObject& pages = AddBox(frame.sheet, "Pages").Flex();

    SceneObject& friends = AddPage(view, pages, "Friends", "friends.title", "group");
    const EmptyMessage noFriends{"group", "friends.empty.friends", "friends.empty.friends_hint"};
    view.friendsScroller =
        &friends.Add<ReusableFriendsScroller>(LayOutList(friends, Rows(BuildFriend), noFriends, &connection));

    SceneObject& requests = AddPage(view, pages, "Requests", "friends.tab.requests", "mail");
    const EmptyMessage noRequests{"mail", "friends.empty.requests", "friends.empty.requests_hint"};
    view.requestsScroller = &requests.Add<ReusableFriendRequestsScroller>(
        LayOutList(requests, Rows(BuildRequest), noRequests, &connection));
    // The tab is looked up by its enum value, so its page must already have been added, and as the
    // second one.
    view.requestsTabBadge = AddTabBadge(view.tabs->Tab(static_cast<int>(FriendsTab::Requests)));

    AddFindFriends(view, AddPage(view, pages, "FindFriends", "friends.tab.find", "person_add"), connection);
    return view;
}

}  // namespace Kestrin::Friends
