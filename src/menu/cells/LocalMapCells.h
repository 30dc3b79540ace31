/*
 * Declares the list cells for built-in, custom and favourite maps, together with the scrollers
 * that show them. Each cell receives its widgets once as a View in the constructor and its item
 * through ConfigureCell, which may be called again with another item. Taps go to the context
 * interface, so the cells do not depend on the menu class.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "menu/cells/CellContexts.h"
#include "menu/covers/CoverImage.h"
#include "menu/lists/ReusableListScroller.h"

/// A built-in map. Its name is a key of the localisation table.
class ResourceMapCell final : public Component {
public:
    struct View {
        Button* mainButton;
        CoverImage* cover;
        Label* mapNameText;
    };

    explicit ResourceMapCell(const View& view);
    void ConfigureCell(const std::string& mapName, IResourceMapCellContext& cellContext);

private:
    View view;
    // Serves as display key, tap argument and cover name.
    std::string currentMapName;
    // Not owned, and null until ConfigureCell; the tap handler uses it without a check.
    IResourceMapCellContext* context = nullptr;
};

/// One of the player's own maps, with its name to edit in place.
class CustomMapCell final : public Component {
public:
    struct View {
        Button* mainButton;
        CoverImage* cover;
        TextField* mapNameInputField;
        Button* visibilityButton;
        Button* editButton;
        Button* duplicateButton;
        Button* removeButton;
    };

    explicit CustomMapCell(const View& view);
    void ConfigureCell(const MapEntry& entry, ICustomMapCellContext& cellContext);

private:
    void Rename(const std::string& newMapName);
    Task<> CycleVisibility();

    View view;
    // Shared with the list's source, so a change made to the entry in place, such as a new name,
    // is visible here.
    MapEntry currentEntry;
    ICustomMapCellContext* context = nullptr;
};

// A map the player has marked as a favourite. Unlike a custom map, it can only be opened or
// removed here.
class FavoriteMapCell final : public Component {
public:
    struct View {
        Button* mainButton;
        CoverImage* cover;
        Label* mapNameText;
        Button* removeButton;
    };

    explicit FavoriteMapCell(const View& view);
    void ConfigureCell(const FavoriteEntry& entry, IFavoriteMapCellContext& cellContext);

private:
    View view;
    FavoriteEntry currentEntry;
    IFavoriteMapCellContext* context = nullptr;
};

using ReusableResourceMapScroller = ContextListScroller<std::string, ResourceMapCell, IResourceMapCellContext>;
using ReusableCustomMapScroller = ContextListScroller<MapEntry, CustomMapCell, ICustomMapCellContext>;
using ReusableFavoriteMapScroller = ContextListScroller<FavoriteEntry, FavoriteMapCell, IFavoriteMapCellContext>;
