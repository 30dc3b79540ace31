#pragma once

#include <memory>
#include <string>

#include "core/tasks/Task.h"
#include "storage/maps/LocalEntries.h"

class CoverQueue;
class SceneObject;

// How the cells of the map and room lists reach the menu. A cell only shows its item, asks for its cover and reports
// taps; `cell` is the tapped one, for the tap animation.

using MapEntry = std::shared_ptr<LocalMapEntry>;
using FavoriteEntry = std::shared_ptr<LocalFavoriteEntry>;

class ICellContext {
public:
    virtual ~ICellContext() = default;

    virtual CoverQueue& Covers() = 0;
    virtual bool IsAdmin() const = 0;
};

class IResourceMapCellContext : public virtual ICellContext {
public:
    virtual void ResourceMapOnClick(SceneObject& cell, const std::string& mapName) = 0;
};

class ICustomMapCellContext : public virtual ICellContext {
public:
    virtual Task<> CustomMapOnClick(SceneObject& cell, MapEntry entry) = 0;
    virtual Task<> EditCustomMap(MapEntry entry) = 0;
    virtual void DuplicateCustomMap(const MapEntry& entry) = 0;
    /// False when the name is refused.
    virtual bool RenameCustomMap(const std::string& newMapName, const MapEntry& entry) = 0;
    virtual void RemoveCustomMap(const MapEntry& entry) = 0;
    virtual Task<bool> UpdateCustomMapVisibility(MapEntry entry, MapVisibility visibility) = 0;
};

class IFavoriteMapCellContext : public virtual ICellContext {
public:
    virtual Task<> FavoriteMapOnClick(SceneObject& cell, FavoriteEntry entry) = 0;
    virtual void RemoveFavoriteMap(const FavoriteEntry& entry) = 0;
};

/// For the shared maps of the recent, popular and search lists.
class IMapCellContext : public virtual ICellContext {
public:
    virtual Task<> MapDatabaseOnClick(SceneObject& cell, std::string id, std::string mapName) = 0;
    virtual void MapDatabaseUnshare(const std::string& id, const std::string& mapName) = 0;
    virtual void MapDatabaseRemoveAdmin(const std::string& id, const std::string& mapName) = 0;
};

class IRoomCellContext : public virtual ICellContext {
public:
    virtual void RoomOnClick(const std::string& ip, int port, const std::string& roomId) = 0;
    virtual void RoomRemoveAdmin(const std::string& id, const std::string& mapName) = 0;
};
