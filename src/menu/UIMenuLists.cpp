/*
 * Fills the menu's map and room lists and decides when they load again. ShowCategory switches the
 * visible page and passes control to the matching Initialize method. Lists over local stores get a
 * new source at each call, while remote ones keep theirs and hand Refresh a minimum reload
 * interval. A typed search waits in LoadMapSearch until the typing pauses, then goes through
 * ApplyMapSearch, which drops a term equal to the last one applied.
 */
#include "menu/UIAnimations.h"
#include "menu/UIMenu.h"
#include "menu/lists/LocalMapSources.h"

namespace {

/// A remote list keeps its source, and so its pages, for as long as the menu stands.
template <class Source, class List>
void OpenRemoteList(List& list, BackendClient& backend, UIMenu& menu, float minReloadSeconds) {
    list.HasSource() ? list.Refresh(minReloadSeconds) : list.Initialize(std::make_shared<Source>(backend), menu);
}

}  // namespace

void UIMenu::ShowCategory(MapCategory category) {
    const MapBrowserView& maps = view.maps;
    // The category's number picks both the page and the tab, so MapCategory, maps.pages and the
    // tabs have to keep the same order.
    const int index = static_cast<int>(category);
    for (SceneObject* page : maps.pages) page->SetActive(page == maps.pages[index]);
    maps.newMapButton->Object().SetActive(category == MapCategory::Custom);
    maps.searchField->Object().SetActive(category == MapCategory::Search);
    animations.MapButtonIcon(maps.categories->Tab(index).icon->Object());

    switch (category) {
        // The built-in maps are not loaded from here; InitializeResourceMapsRecyclable has to be
        // called separately.
        case MapCategory::BuiltIn: break;
        case MapCategory::Custom: InitializeCustomMapsRecyclable(); break;
        case MapCategory::Favorites: InitializeFavoriteMapsRecyclable(); break;
        case MapCategory::Recent: InitializeRecentMapsRecyclable(); break;
        case MapCategory::Popular: InitializePopularMapsRecyclable(); break;
        case MapCategory::Search: InitializeMapSearchRecyclable(); break;
    }
}

void UIMenu::InitializeResourceMapsRecyclable() {
    view.maps.resourceMapsScroller->Initialize(std::make_shared<ResourceMapsDataSource>(stores.storage), *this);
}

void UIMenu::InitializeCustomMapsRecyclable() {
    view.maps.customMapsScroller->Initialize(std::make_shared<CustomMapsDataSource>(stores.maps), *this);
}

void UIMenu::InitializeFavoriteMapsRecyclable() {
    view.maps.favoriteMapsScroller->Initialize(std::make_shared<FavoriteMapsDataSource>(stores.favorites), *this);
}

void UIMenu::InitializeRecentMapsRecyclable() {
    OpenRemoteList<RecentMapsDataSource>(*view.maps.recentMapsScroller, services.backend.client, *this,
                                         MapListMinReloadSeconds);
}

void UIMenu::InitializePopularMapsRecyclable() {
    OpenRemoteList<PopularMapsDataSource>(*view.maps.popularMapsScroller, services.backend.client, *this,
                                          MapListMinReloadSeconds);
}

void UIMenu::InitializeRoomsRecyclable() {
    OpenRemoteList<RoomsDataSource>(*view.rooms.roomsScroller, services.backend.client, *this, RoomsMinReloadSeconds);
}

void UIMenu::InitializeMapSearchRecyclable() {
    // The source doubles as the mark that the list is set up. It is a member because
    // ApplyMapSearch hands it each new term.
    if (mapSearchDataSource) return view.maps.mapSearchScroller->Refresh(MapListMinReloadSeconds);
    mapSearchDataSource = std::make_shared<MapSearchDataSource>(services.backend.client);
    view.maps.mapSearchScroller->Initialize(mapSearchDataSource, *this);
}

/// A list that was opened before the sign-in came back empty, and would stay so for its whole interval.
void UIMenu::ReloadRemoteLists() {
    for (auto* list : {view.maps.recentMapsScroller, view.maps.popularMapsScroller, view.maps.mapSearchScroller}) {
        list->Refresh();
    }
    view.rooms.roomsScroller->Refresh();
}

// The term is taken by value because it has to outlive the wait, and the menu may be gone by the
// end of it.
Task<> UIMenu::LoadMapSearch(std::string searchTerm) {
    if (co_await mapSearchDebounce.IsLatestAfterQuietAsync() && Exists()) ApplyMapSearch(searchTerm);
}

// Stores the term and tells whether it differs from the one before: "cave" after "hill" gives
// true, a second "cave" gives false.
bool UIMenu::VerifySearchTerm(const std::string& searchTerm) {
    return std::exchange(lastSearchTerm, searchTerm) != searchTerm;
}

void UIMenu::ApplyMapSearch(const std::string& term) {
    const std::string effectiveTerm = term.empty() ? services.backend.account.PlayfabID() : term;
    // The join flag is tested first, so a term turned away during a join is not stored and can
    // still be applied later.
    if (isJoiningRoom || !VerifySearchTerm(effectiveTerm)) return;
    view.maps.searchEmptyHint->SetKey(term.empty() ? "maps.empty.search_hint" : "maps.empty.search_none");
    // The search page may not have been opened yet, and the term needs a source to go to.
    if (!mapSearchDataSource) InitializeMapSearchRecyclable();
    mapSearchDataSource->SetSearchTerm(effectiveTerm);
    view.maps.mapSearchScroller->ScrollToTopAfterNextLoad();
    view.maps.mapSearchScroller->Refresh();
}
