/*
 * Decides what a sync should do with each map or favourite, and carries none of it out. Revisions
 * tell whether the server has moved on; the dirty flag and the content hashes tell whether this
 * side has. Live maps go through Decide and tombstones through DecideDeleted. The Detach functions
 * reset entries so that the same rules treat them as new to another backend.
 */
#include "storage/maps/MapSyncPlanner.h"

namespace MapSyncPlanner {

namespace {

/// An unknown synced hash is no evidence of a change here, whereas for an upload it is no evidence against one.
bool IsClean(const LocalMapEntry& local) {
    const bool contentChanged =
        !local.IsStub && !local.SyncedContentHash.empty() && local.ContentHash != local.SyncedContentHash;
    return !local.IsDirty && !contentChanged;
}

bool HasContentToUpload(const LocalMapEntry& local) {
    return local.SyncedContentHash.empty() || local.ContentHash != local.SyncedContentHash;
}

MapAction DecideForUnlistedMap(const LocalMapEntry& local) {
    // Local edits outlive a deletion on the server: the map is uploaded again. A stub has no
    // content to send, so it is dropped even when dirty.
    if (!IsClean(local) && !local.IsStub) return MapAction::UploadContent;
    return local.RemoteRevision > 0 ? MapAction::DropDeletedRemotely : MapAction::None;
}

}  // namespace

MapAction Decide(const LocalMapEntry& local, const OwnedMapResponse* remote, bool isOpenInSession) {
    const MapAction action = DecideForClosedMap(local, remote);
    // While a map is open, only actions that leave the local copy alone may pass; the rest wait
    // for a sync after it is closed.
    const bool onlySends = action == MapAction::UploadContent || action == MapAction::UpdateMetadata;
    return onlySends || !isOpenInSession ? action : MapAction::None;
}

MapAction DecideForClosedMap(const LocalMapEntry& local, const OwnedMapResponse* remote) {
    if (!remote) return DecideForUnlistedMap(local);

    const bool wasUploaded = local.RemoteRevision > 0;
    const bool isBehind = local.RemoteRevision < remote->Revision;
    const bool metadataDiffers = local.Name != remote->Name || local.Visibility != remote->Visibility;
    if (IsClean(local)) {
        // Clean at revision 3 with the server at 5 means that only the server changed, so nothing
        // is lost by replacing.
        if (wasUploaded && isBehind) return MapAction::ReplaceWithRemote;
        return metadataDiffers ? MapAction::AdoptRemoteMetadata : MapAction::None;
    }
    if (local.IsStub) return isBehind ? MapAction::ReplaceWithRemote : MapAction::UpdateMetadata;
    // Must precede the fork: an upload whose answer was never heard also leaves the entry behind,
    // and would be forked as though the edit came from elsewhere.
    if (isBehind && MayHoldOwnUpload(local, *remote)) return MapAction::ConfirmOwnUpload;
    // Both sides have changed. At revision 3 against 4, with content "b" last synced as "a", the
    // local version is forked before the server's takes its place.
    if (isBehind && (metadataDiffers || (wasUploaded && HasContentToUpload(local)))) {
        return MapAction::ForkLocalAndReplaceWithRemote;
    }
    // When the content matches the last upload, a new name or visibility travels alone; at
    // revision 0 the content always goes.
    return local.RemoteRevision != 0 && !HasContentToUpload(local) ? MapAction::UpdateMetadata
                                                                   : MapAction::UploadContent;
}

bool MayHoldOwnUpload(const LocalMapEntry& local, const OwnedMapResponse& remote) {
    // Equal hashes mean that the answer to the last upload arrived. The server's content is not
    // compared here, so a true result is only a possibility to be confirmed.
    const bool isUnconfirmed = !local.SentContentHash.empty() && local.SentContentHash != local.SyncedContentHash;
    return isUnconfirmed && local.Name == remote.Name && local.Visibility == remote.Visibility;
}

DeletedMapAction DecideDeleted(int remoteRevision) {
    return remoteRevision > 0 ? DeletedMapAction::DeleteRemoteThenForget : DeletedMapAction::ForgetLocally;
}

DeletedMapAction DecideDeleted(const LocalMapEntry& tombstone, const OwnedMapResponse* remote) {
    const DeletedMapAction action = DecideDeleted(tombstone.RemoteRevision);
    // A tombstone at revision 3 deletes a server copy at 3, but a copy at 4 holds something newer
    // and is kept unless it may be this device's own upload.
    const bool isEditedSince = remote && remote->Revision > tombstone.RemoteRevision;
    if (action != DeletedMapAction::DeleteRemoteThenForget || !isEditedSince) return action;
    return MayHoldOwnUpload(tombstone, *remote) ? DeletedMapAction::ConfirmOwnUploadThenDelete
                                                : DeletedMapAction::KeepEditedRemotely;
}

bool IsFavoriteDeletedRemotely(const LocalFavoriteEntry& local, const std::set<std::string>& remoteIds) {
    // Absence from the server's list counts as a deletion only for a favourite that was uploaded
    // and has no unsent change.
    return !local.IsDeleted && !local.IsDirty && local.RemoteRevision > 0 && !remoteIds.contains(local.Id);
}

bool FavoriteNeedsUpload(const LocalFavoriteEntry& local) {
    return !local.IsDeleted && local.IsDirty && local.RemoteRevision == 0;
}

void DetachFromPreviousBackend(LocalMapEntry& local) {
    // Cleared even at revision 0, where a first upload may have gone unanswered; otherwise
    // MayHoldOwnUpload could claim a map on the new backend.
    local.SentContentHash.clear();
    if (std::exchange(local.RemoteRevision, 0) == 0) return;
    local.IsDirty = true;
    // An empty synced hash makes HasContentToUpload true, so the full content goes to the new
    // backend.
    local.SyncedContentHash.clear();
}

void DetachFromPreviousBackend(LocalFavoriteEntry& local) {
    if (std::exchange(local.RemoteRevision, 0) != 0) local.IsDirty = true;
}

}  // namespace MapSyncPlanner
