#include "backend/sync/LibraryPasses.h"

#include "backend/BackendClient.h"
#include "backend/dto/PictureLimits.h"
#include "core/Lookup.h"
#include "core/UnixMillis.h"
#include "storage/maps/MapSyncPlanner.h"
#include "storage/sync/PlayerStores.h"

using Responses::FavoriteResponse;
using Responses::MapWriteResponse;
using Responses::OwnedMapResponse;

namespace {

constexpr bool SaveLater = false;
/// The light blue-grey of an empty cell.
constexpr Pixel PlainCoverColor{0xDD, 0xE6, 0xF0, 0xFF};

/// The server takes only a cover as the game makes it. In place of one spoiled on the device, a plain picture goes
/// up, so that the map or favourite still reaches the server and the player's other devices.
Bytes UploadedCover(const std::string& cover) {
    if (VelmoraShared::Validation::PictureLimits::IsCover(cover)) return Bytes(cover.begin(), cover.end());
    static const std::string plain = ImageCodec::EncodeWebP(Bitmap(64, 36, PlainCoverColor));
    return Bytes(plain.begin(), plain.end());
}

Task<> SaveIndexAfter(Task<> pass, auto& library) {
    std::exception_ptr failure;
    try {
        co_await pass;
    } catch (...) {
        failure = std::current_exception();
    }
    library.SaveIndex();
    if (failure) std::rethrow_exception(failure);
}

/// What became of a deletion that the server was told of.
enum class Told { Failed, Deleted, EditedElsewhere };

/// For a deletion that only succeeds or fails.
Task<Told> Outcome(Task<bool> deletion) {
    co_return co_await deletion ? Told::Deleted : Told::Failed;
}

/// Gives the ids that are gone, which the list fetched before may still hold. `tell` sends one tombstone. A map
/// edited elsewhere loses its tombstone and stays on the server, to come back as any map of the account does.
Task<std::set<std::string>> SendDeletions(auto& library, auto tell) {
    auto tombstones = library.GetAllEntries();
    std::erase_if(tombstones, [](const auto& entry) { return !entry->IsDeleted; });
    std::set<std::string> deleted;
    for (const auto& entry : tombstones) {
        const bool isOnlyLocal =
            MapSyncPlanner::DecideDeleted(entry->RemoteRevision) == MapSyncPlanner::DeletedMapAction::ForgetLocally;
        const Told told = isOnlyLocal ? Told::Deleted : co_await tell(entry);
        if (told == Told::Failed) continue;
        library.RemoveEntryPermanently(entry->Key(), SaveLater);
        if (told == Told::Deleted) deleted.insert(entry->Key());
    }
    co_return deleted;
}

void Drop(auto& library, const std::string& id) {
    library.DeleteFiles(id);
    library.RemoveEntryPermanently(id, SaveLater);
}

/// An entry that was deleted during its first upload left no tombstone, and now needs one.
void StoreUploaded(auto& library, const auto& entry) {
    if (!library.GetEntry(entry->Key())) entry->IsDeleted = true;
    entry->IsDirty |= entry->IsDeleted;
    library.AddOrUpdateEntry(entry, SaveLater);
}

void BecomeStubOf(LocalMapEntry& local, const OwnedMapResponse& remote) {
    local = {.MapId = remote.Id,
             .Visibility = remote.Visibility,
             .UpdatedAt = ToUnixMillis(remote.DateUpdated),
             .ContentHash = local.ContentHash,
             .IsStub = true,
             .Name = remote.Name,
             .RemoteRevision = remote.Revision};
}

class MapPass {
public:
    MapPass(BackendClient& backend, PlayerStores& stores)
        : backend(backend), session(stores.session), maps(stores.maps) {}

    Task<> Run(std::vector<OwnedMapResponse> remoteMaps) {
        std::set<std::string> ids;
        for (const auto& remote : remoteMaps) {
            if (!ids.insert(remote.Id).second)
                throw std::runtime_error("The server lists the map " + remote.Id + " twice");
        }
        const auto deleted =
            co_await SendDeletions(maps, [&](const Entry& tombstone) { return TellDeletion(tombstone, remoteMaps); });
        for (const auto& remote : remoteMaps) {
            if (deleted.contains(remote.Id) || maps.GetEntry(remote.Id)) continue;
            const auto stub = std::make_shared<LocalMapEntry>();
            BecomeStubOf(*stub, remote);
            maps.AddOrUpdateEntry(stub, SaveLater);
        }
        for (const Entry& entry : maps.GetAllEntries()) {
            if (entry->IsDeleted || !maps.GetEntry(entry->MapId)) continue;
            co_await Settle(entry, FindBy(remoteMaps, &OwnedMapResponse::Id, entry->MapId));
        }
    }

private:
    using Entry = MapLibrary::Entry;

    bool IsOpenInSession(const std::string& mapId) const { return session.EditingMapId() == mapId; }

    /// The deletion names the revision that it was made from. When the server refuses it, its record of the map
    /// stands in for the list's, fetched before the edit that beat the deletion.
    Task<Told> TellDeletion(Entry tombstone, std::vector<OwnedMapResponse>& remoteMaps) {
        using enum MapSyncPlanner::DeletedMapAction;
        const std::string id = tombstone->MapId;
        const OwnedMapResponse* listed = FindBy(remoteMaps, &OwnedMapResponse::Id, id);
        int base = tombstone->RemoteRevision;
        switch (MapSyncPlanner::DecideDeleted(*tombstone, listed)) {
            case KeepEditedRemotely: co_return Told::EditedElsewhere;
            case ConfirmOwnUploadThenDelete: {
                const std::optional<bool> isOwn = co_await HoldsWhatWasSent(*tombstone);
                if (!isOwn) co_return Told::Failed;
                if (!*isOwn) co_return Told::EditedElsewhere;
                base = listed->Revision;
                break;
            }
            case DeleteRemoteThenForget:
            case ForgetLocally: break;
        }
        std::optional<OwnedMapResponse> latest;
        if (!co_await backend.DeleteMap(id, base, [&](const auto& remote) { latest = remote; })) co_return Told::Failed;
        if (!latest) co_return Told::Deleted;
        FindOrAddBy(remoteMaps, &OwnedMapResponse::Id, id) = *latest;
        co_return Told::EditedElsewhere;
    }

    Task<> Settle(Entry local, const OwnedMapResponse* remote) {
        using enum MapSyncPlanner::MapAction;
        switch (MapSyncPlanner::Decide(*local, remote, IsOpenInSession(local->MapId))) {
            case None: break;
            case AdoptRemoteMetadata:
                local->Name = remote->Name;
                local->Visibility = remote->Visibility;
                local->RemoteRevision = remote->Revision;
                break;
            case ForkLocalAndReplaceWithRemote: ForkAndReplace(local, *remote); break;
            case ConfirmOwnUpload: co_await SettleOwnUpload(local, *remote); break;
            case ReplaceWithRemote: Replace(*local, *remote); break;
            case UploadContent: co_await TryUploadMapAsync(local); break;
            case UpdateMetadata: co_await SendMetadata(local); break;
            case DropDeletedRemotely: Drop(maps, local->MapId); break;
        }
    }

    void Replace(LocalMapEntry& local, const OwnedMapResponse& remote) {
        BecomeStubOf(local, remote);
        maps.DeleteFiles(local.MapId);
    }

    /// The rule for a map changed on both sides. A copy fails only where there is no content to keep.
    void ForkAndReplace(const Entry& local, const OwnedMapResponse& remote) {
        ForkAsNewMap(local->MapId);
        Replace(*local, remote);
    }

    /// Whether a copy could be made. A later sync uploads it.
    bool ForkAsNewMap(const std::string& mapId) {
        const Entry copy = maps.DuplicateMap(mapId);
        if (!copy) return false;
        copy->SyncedContentHash.clear();
        copy->IsDirty = true;
        copy->RemoteRevision = 0;
        return true;
    }

    /// A game ended just after its upload reached the server leaves the server a revision ahead that this device
    /// made: whether the server's content is what the device last sent. Nothing when it could not be fetched.
    Task<std::optional<bool>> HoldsWhatWasSent(const LocalMapEntry& local) {
        const auto level = co_await backend.GetMapData(local.MapId);
        if (!level) co_return std::nullopt;
        co_return MapLibrary::ComputeContentHash(*level) == local.SentContentHash;
    }

    /// Holding what the device sent, the server's revision is the device's own, and the edit since goes over it;
    /// anything else is another device's edit, and both are kept. A download that fails leaves the map to the next
    /// sync.
    Task<> SettleOwnUpload(Entry local, OwnedMapResponse remote) {
        const std::optional<bool> isOwn = co_await HoldsWhatWasSent(*local);
        if (!isOwn || local->IsDeleted || !maps.GetEntry(local->MapId) || IsOpenInSession(local->MapId)) co_return;
        if (!*isOwn) co_return ForkAndReplace(local, remote);
        local->RemoteRevision = remote.Revision;
        local->SyncedContentHash = local->SentContentHash;
        co_await Settle(local, &remote);
    }

    Task<> TryUploadMapAsync(Entry local) {
        const std::string creatorName = backend.CreatorDisplayName();
        if (creatorName.empty())
            co_return Log::Warning("[MapSyncService] Skipping upload: player identity not available.");
        const MapWriteSnapshot snapshot(*local);
        const auto level = maps.LoadMapData(local->MapId);
        const auto cover = maps.LoadCover(local->MapId);
        if (!level || !cover) co_return;
        if (std::exchange(local->SentContentHash, snapshot.ContentHash) != snapshot.ContentHash) maps.SaveIndex();

        bool isGone = false;
        std::optional<OwnedMapResponse> latest;
        const auto written = co_await backend.UploadMap(
            {local->MapId, local->Name, creatorName, local->Visibility, level, UploadedCover(*cover),
             local->RemoteRevision},
            [&] { isGone = true; }, [&](const OwnedMapResponse& remote) { latest = remote; });
        if (isGone && !IsOpenInSession(local->MapId) && ForkAsNewMap(local->MapId)) Drop(maps, local->MapId);
        if (latest) SettleChangedElsewhere(local->MapId, *latest);
        if (!written) co_return;
        local->SyncedContentHash = snapshot.ContentHash;
        Acknowledge(local, snapshot, *written);
    }

    /// Another device's upload came first: both sides changed the map. An open map is settled by a sync after it
    /// closes, which finds the server ahead, and one deleted meanwhile by the sync that sends its deletion.
    void SettleChangedElsewhere(const std::string& mapId, const OwnedMapResponse& latest) {
        const Entry current = maps.GetEntry(mapId);
        if (!current || current->IsDeleted || IsOpenInSession(mapId)) return;
        ForkAndReplace(current, latest);
        maps.AddOrUpdateEntry(current, SaveLater);
    }

    Task<> SendMetadata(Entry local) {
        const MapWriteSnapshot snapshot(*local);
        const auto written = co_await backend.UpdateMap(local->MapId, {local->Name, local->Visibility});
        if (written) Acknowledge(local, snapshot, *written);
    }

    void Acknowledge(const Entry& local, const MapWriteSnapshot& sent, const MapWriteResponse& written) {
        local->RemoteRevision = written.Revision;
        local->UpdatedAt = ToUnixMillis(written.DateUpdated);
        local->IsDirty = sent.HasChangedSince(*local);
        StoreUploaded(maps, local);
    }

    BackendClient& backend;
    SessionStateSO& session;
    MapLibrary& maps;
};

Task<> UploadFavorite(BackendClient& backend, FavoriteLibrary& favorites, FavoriteLibrary::Entry entry) {
    const auto level = favorites.LoadFavoriteData(entry->Id);
    const auto cover = favorites.LoadCover(entry->Id);
    if (!level || !cover) co_return;
    const auto source = entry->SourceMapId.empty() ? std::nullopt : std::optional(entry->SourceMapId);
    if (!co_await backend.UploadFavorite({entry->Id, entry->Name, source, level, UploadedCover(*cover)})) co_return;
    entry->IsDirty = false;
    entry->RemoteRevision = 1;
    StoreUploaded(favorites, entry);
}

Task<> SettleFavorites(BackendClient& backend, FavoriteLibrary& favorites,
                       std::vector<FavoriteResponse> remoteFavorites) {
    const auto deleted = co_await SendDeletions(favorites, [&](const FavoriteLibrary::Entry& tombstone) {
        return Outcome(backend.DeleteFavorite(tombstone->Id));
    });
    std::set<std::string> remoteIds;
    for (const FavoriteResponse& remote : remoteFavorites) {
        remoteIds.insert(remote.Id);
        if (deleted.contains(remote.Id) || favorites.GetEntry(remote.Id)) continue;
        const LocalFavoriteEntry stub{.SourceMapId = remote.SourceMapId.value_or(""),
                                      .DateCreated = ToUnixMillis(remote.DateCreated),
                                      .IsStub = true,
                                      .Id = remote.Id,
                                      .Name = remote.Name,
                                      .RemoteRevision = 1};
        favorites.AddOrUpdateEntry(std::make_shared<LocalFavoriteEntry>(stub), SaveLater);
    }
    for (const auto& entry : favorites.GetAllEntries()) {
        if (MapSyncPlanner::IsFavoriteDeletedRemotely(*entry, remoteIds)) Drop(favorites, entry->Id);
    }
    for (const auto& entry : favorites.GetAllEntries()) {
        if (MapSyncPlanner::FavoriteNeedsUpload(*entry)) co_await UploadFavorite(backend, favorites, entry);
    }
}

}  // namespace

Task<> SyncCustomMapsAsync(BackendClient& backend, PlayerStores& stores) {
    stores.maps.AdoptBackend(backend.BaseUrl());
    const auto remoteMaps = co_await backend.GetMyMaps();
    MapPass pass(backend, stores);
    if (remoteMaps) co_await SaveIndexAfter(pass.Run(*remoteMaps), stores.maps);
}

Task<> SyncFavoritesAsync(BackendClient& backend, FavoriteLibrary& favorites) {
    favorites.AdoptBackend(backend.BaseUrl());
    const auto remoteFavorites = co_await backend.GetMyFavorites();
    if (remoteFavorites) co_await SaveIndexAfter(SettleFavorites(backend, favorites, *remoteFavorites), favorites);
}
