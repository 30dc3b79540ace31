/*
 * Builds the widgets of the map browser and the room screen and returns views that point to the
 * parts the screens work with later. The map browser has a bar of tabs with one page for each
 * category, a search field and a dialog for a new map; the room screen has a single list. The
 * lists are laid out here without a source, so filling them is left to the user of the view.
 */
#include "backend/dto/RequestRules.h"
#include "menu/CategoryScrollHint.h"
#include "menu/UIAnimations.h"
#include "menu/cells/VisibilityButton.h"
#include "menu/screens/MenuLayout.h"
#include "menu/screens/ScreenParts.h"

namespace {

namespace PlayerTextLimits = VelmoraShared::Validation::PlayerTextLimits;

constexpr float SearchFieldWidth = 720;

Tabs* AddCategoryBar(SceneObject& sheet) {
    const auto bar = AddScrollView(sheet, Direction::Horizontal, BarPadding()).Named("Categories");
    bar.Object().Add<CategoryScrollHint>(*bar);
    const auto tabs = AddTabs(bar->Content()).Flex();
    // A long name keeps its size and the bar scrolls, rather than the text shrinking to fit an equal share.
    tabs->Object().Get<StackLayout>()->flexGrowsFromContent = true;
    return tabs;
}

/// Adds a category's tab and its page, and gives the page's list.
class CategoryBuilder {
public:
    // Keeps references only, so a builder must not outlive the view or the box of pages.
    CategoryBuilder(MapBrowserView& view, SceneObject& pages) : view(view), pages(pages) {}

    // Adds the tab and the page in one step, so that a tab and its entry in view.pages have the
    // same position. The scroller type has to be named in the call, as no argument gives it away.
    // Every page starts hidden, and showing the first one is left to the user of the view.
    template <class Scroller>
    Scroller* Add(std::string name, std::string_view key, const CellLayout& cells, const EmptyMessage& empty,
                  ConnectionObjects* connection = nullptr) {
        const auto tab = view.categories->AddTab(key, empty.icon).Named(name);
        // Matches the hidden page: the icon starts at the scale of a tab that is not selected.
        tab->icon->Object().SetLocalScale(Vector3(UIAnimations::UnselectedIconScale));
        SceneObject& page = AddBox(pages, name + "Page").Fill().Hidden();
        view.pages.push_back(&page);
        // The scroller is a component of the page itself, so it is hidden and shown together with
        // it.
        return &page.Add<Scroller>(LayOutList(page, cells, empty, connection));
    }

private:
    MapBrowserView& view;
    SceneObject& pages;
};

// The order of the calls fixes the positions, from 0 for the built-in maps to 5 for the search. A
// category put in between moves all those after it, in the tabs and in view.pages alike. Only the
// three lists of shared maps are given the connection.
void AddCategories(MapBrowserView& view, SceneObject& sheet, ConnectionObjects& connection) {
    // The bar has to come first, because the builder reaches it through view.categories.
    view.categories = AddCategoryBar(sheet);
    CategoryBuilder builder(view, AddBox(sheet, "Pages").Flex());
    view.resourceMapsScroller = builder.Add<ReusableResourceMapScroller>(
        "BuiltIn", "maps.built_in", CellLayouts::ResourceMap(), {"sports_gymnastics", "maps.empty.built_in"});
    view.customMapsScroller = builder.Add<ReusableCustomMapScroller>(
        "MyMaps", "maps.mine", CellLayouts::CustomMap(), {"construction", "maps.empty.mine", "maps.empty.mine_hint"});
    view.favoriteMapsScroller =
        builder.Add<ReusableFavoriteMapScroller>("Favorites", "maps.favorites", CellLayouts::FavoriteMap(),
                                                 {"favorite", "maps.empty.favorites", "maps.empty.favorites_hint"});
    view.recentMapsScroller =
        builder.Add<ReusableMapScroller>("Recent", "maps.recent", CellLayouts::SharedMap(),
                                         {"schedule", "maps.empty.shared", "maps.empty.shared_hint"}, &connection);
    view.popularMapsScroller =
        builder.Add<ReusableMapScroller>("Popular", "maps.popular", CellLayouts::SharedMap(),
                                         {"whatshot", "maps.empty.shared", "maps.empty.shared_hint"}, &connection);
    view.mapSearchScroller =
        builder.Add<ReusableMapScroller>("Search", "maps.search", CellLayouts::SharedMap(),
                                         {"search", "maps.empty.search", "maps.empty.search_hint"}, &connection);
}

void AddNewMapDialog(MapBrowserView& view, SceneObject& screen) {
    Dialog* dialog = view.newMapDialog = AddDialog(screen, "maps.new").Named("NewMapDialog");
    view.newMapName =
        AddTextField(dialog->Body(), "maps.name_placeholder", PlayerTextLimits::MapNameMaxLength).Named("NewMapName");
    const auto buttons = AddRow(dialog->Body());
    // Captures the pointer by value, because the click comes long after this function has returned
    // and its locals are gone.
    AddButton(buttons, "common.cancel").Flex().OnClick([dialog] { dialog->Close(); });
    // Gets no handler here, unlike the cancel button, and goes into the view so that the screen
    // can add one.
    view.createMapButton = AddButton(buttons, "maps.create", ButtonStyle::Primary).Named("CreateMap").Flex();
}

}  // namespace

MapBrowserView LayOutMapBrowser(SceneObject& canvas, ConnectionObjects& connection) {
    const ScreenFrame frame(canvas, "MapBrowser", "maps.title");
    MapBrowserView view{.panel = &frame.sheet.Rect(), .title = frame.title, .backButton = frame.backButton};
    view.onlineBackButton = AddBackButton(frame.header);
    // The button is added to a header that already has the frame's parts, so it is moved to the
    // front.
    view.onlineBackButton->Object().SetSiblingIndex(0);

    view.newMapButton = AddButton(frame.header, "maps.new", ButtonStyle::Primary, "add").Named("NewMap");
    view.searchField =
        AddTextField(frame.header, "maps.search_placeholder", PlayerTextLimits::DisplayNameMaxLength, "search")
            .Named("SearchField")
            .Width(SearchFieldWidth);
    view.searchField->face->color = Theme::Current().surface;

    AddCategories(view, frame.sheet, connection);
    AddNewMapDialog(view, frame.sheet);
    return view;
}

RoomScreenView LayOutRoomScreen(SceneObject& canvas, ConnectionObjects& connection) {
    const ScreenFrame frame(canvas, "RoomScreen", "rooms.title");
    const auto actions = AddRow(frame.header);
    // Applied to the row rather than to a button, so that the two buttons added to it below are
    // covered together.
    ShowOnlyOnline(actions, connection);
    // There are no categories here, so the page is not hidden at the start as those of the map
    // browser are.
    SceneObject& page = AddBox(frame.sheet, "RoomsPage").Flex();
    const EmptyMessage empty{"public", "rooms.empty", "rooms.empty_hint"};

    RoomScreenView view{.panel = &frame.sheet.Rect(), .backButton = frame.backButton};
    view.roomVisibilityButton = AddVisibilityButton(actions).MinSize(280);
    view.createRoomButton = AddButton(actions, "rooms.create", ButtonStyle::Primary, "add").Named("CreateRoom");
    view.roomsScroller = &page.Add<ReusableRoomScroller>(LayOutList(page, CellLayouts::Room(), empty, &connection));
    return view;
}
