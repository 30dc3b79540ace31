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
    /// The server is ahead, perhaps with this device's own upload whose answer it never heard: compare the server's
    /// content with what was sent, take the revision as its own if it holds that, else fork.
    ConfirmOwnUpload,
};

enum class DeletedMapAction {
    DeleteRemoteThenForget,
    ForgetLocally,
    KeepEditedRemotely,  ///< Forget the tombstone: the server's map holds an edit made after it.
    /// The server is ahead, perhaps with this device's own upload whose answer it never heard: if it holds what was
    /// sent, delete the map from that revision, else keep it.
    ConfirmOwnUploadThenDelete,
};

/// `remote` is null when the server does not list the map. A map that is open is never replaced, forked or dropped.
MapAction Decide(const LocalMapEntry& local, const OwnedMapResponse* remote, bool isOpenInSession);
MapAction DecideForClosedMap(const LocalMapEntry& local, const OwnedMapResponse* remote);

/// For the tombstone of a map or a favourite.
DeletedMapAction DecideDeleted(int remoteRevision);
/// For the tombstone of a map, given what the server lists. An edit beats a deletion: a revision newer than the one
/// that the tombstone was made from keeps the map.
DeletedMapAction DecideDeleted(const LocalMapEntry& tombstone, const OwnedMapResponse* remote);

/// Whether the device sent an upload whose answer it never heard, with the name and visibility that the server has.
bool MayHoldOwnUpload(const LocalMapEntry& local, const OwnedMapResponse& remote);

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
