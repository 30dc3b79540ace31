#pragma once

#include <set>

#include "storage/maps/LocalEntries.h"

/// Decides what the map sync must do with an entry, given what the server reports. It does none of it.
namespace MapSyncPlanner {

using VelmoraShared::Responses::OwnedMapResponse;

enum class MapAction {
    None,
    AdoptRemoteMetadata,            ///< Take the server's name, visibility and revision.
    ReplaceWithRemote,              ///< Become a stub of the server's version.
    ForkLocalAndReplaceWithRemote,  ///< Both sides changed: keep the local content as a new map, then replace.
    UploadContent,
    UpdateMetadata,  ///< Send only the name and the visibility.
    DropDeletedRemotely,
};

enum class DeletedMapAction { DeleteRemoteThenForget, ForgetLocally };

/// `remote` is null when the server does not list the map. A map that is open is never replaced, forked or dropped.
MapAction Decide(const LocalMapEntry& local, const OwnedMapResponse* remote, bool isOpenInSession);
MapAction DecideForClosedMap(const LocalMapEntry& local, const OwnedMapResponse* remote);

/// For the tombstone of a map or a favourite.
DeletedMapAction DecideDeleted(int remoteRevision);

bool IsFavoriteDeletedRemotely(const LocalFavoriteEntry& local, const std::set<std::string>& remoteIds);
bool FavoriteNeedsUpload(const LocalFavoriteEntry& local);

/// Makes an uploaded entry one that was never uploaded.
void DetachFromPreviousBackend(LocalMapEntry& local);
void DetachFromPreviousBackend(LocalFavoriteEntry& local);

}  // namespace MapSyncPlanner

/// What an upload sends, noted before it starts, to tell afterwards whether the entry changed meanwhile.
struct MapWriteSnapshot {
    explicit MapWriteSnapshot(const LocalMapEntry& entry)
        : ContentHash(entry.ContentHash), Name(entry.Name), Visibility(entry.Visibility) {}

    bool HasChangedSince(const LocalMapEntry& entry) const { return *this != MapWriteSnapshot(entry); }
    bool operator==(const MapWriteSnapshot&) const = default;

    const std::string ContentHash;
    const std::string Name;
    const MapVisibility Visibility;
};
