#include "core/Unicode.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/maps/StorageBudget.h"
#include "server/maps/Uploads.h"
#include "server/social/Friends.h"
#include "server/social/Moderation.h"

// One map: writing, playing and removing it. To whoever may not see it, it does not exist.
//
// An administrator's removal takes a map from everyone but its creator: it becomes private and stays so, while the
// creator keeps it on every device and may go on editing it. An id that was removed before removals kept the map is
// gone for good, and an upload under it is answered 410.

using namespace VelmoraShared::Responses;

namespace {

/// A map must be played twice as much to stand beside one that is this much younger.
constexpr std::chrono::duration<double> TrendHalfLife = std::chrono::weeks(1);

struct StoredMap {
    std::string id;
    std::string owner;
    std::string name;
    MapVisibility visibility = MapVisibility::Private;
    int revision = 0;
    UtcTime published;
    int plays = 0;

    /// Time adds to the score of new maps instead of taking from the old, so a list's cursor stays good.
    double Score() const { return std::log2(1.0 + plays) + published.time_since_epoch() / TrendHalfLife; }
};

std::optional<StoredMap> Find(Db& db, const std::string& id) {
    Rows row = db.Query("SELECT owner, name, visibility, revision, published, plays FROM maps WHERE id = ?", {id});
    if (!row.Next()) return std::nullopt;
    return StoredMap{id, row.Text(0), row.Text(1), MapVisibility(row.Int(2)), row.Int(3), row.Time(4), row.Int(5)};
}

StoredMap Visible(Call& call) {
    const auto map = Find(call.db, call.parameter);
    const bool isVisible =
        map && (map->owner == call.Me() || map->visibility == MapVisibility::Public ||
                (map->visibility == MapVisibility::Friends && AreFriends(call.db, call.Me(), map->owner)));
    Demand(isVisible, Status::NotFound, "No such map");
    return *map;
}

StoredMap Owned(Call& call) {
    StoredMap map = Visible(call);
    Demand(map.owner == call.Me(), Status::Forbidden, "The map is another player's");
    return map;
}

bool IsRemoved(Db& db, const std::string& id) {
    return db.Exists("SELECT 1 FROM removed_maps WHERE id = ?", {id});
}

void DemandRoom(Call& call, bool isShared) {
    const int count =
        call.db.Count("SELECT count(*) FROM maps WHERE owner = ? AND (visibility != 0) = ?", {call.Me(), isShared});
    Demand(count < (isShared ? Quota::SharedMaps : Quota::PrivateMaps), Status::Conflict, "The map limit is reached");
}

/// The map as the change makes it, checked. A new map comes with the revision 0.
StoredMap Revise(Call& call, const Moderation& moderation, StoredMap map, const DTOs::UpdateMapRequest& change) {
    const bool wasShared = map.visibility != MapVisibility::Private;
    map.name = change.Name.value_or(map.name);
    map.visibility = change.Visibility.value_or(map.visibility);
    // A sync carries what a device asked for before it heard of the removal; the device adopts private afterwards.
    if (IsRemoved(call.db, map.id)) map.visibility = MapVisibility::Private;
    const bool isShared = map.visibility != MapVisibility::Private;
    const bool isKnown = map.visibility >= MapVisibility::Private && map.visibility <= MapVisibility::Friends;
    Demand(isKnown && VelmoraShared::Validation::IsValid(change) && !Unicode::IsBlank(map.name), Status::BadRequest,
           "The change is not valid");
    Demand(!isShared || moderation.AllowsName(map.name), Status::BadRequest, "The name cannot be shared");
    if (map.revision == 0 || isShared != wasShared) DemandRoom(call, isShared);
    if (isShared && map.published == UtcTime()) map.published = call.now;
    return map;
}

/// Stores the next revision.
Reply Store(Call& call, StoredMap map) {
    call.db.Execute(
        "INSERT INTO maps VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, ?8, 0, ?9) ON CONFLICT (id) DO UPDATE "
        "SET name = ?3, name_key = ?4, visibility = ?5, revision = ?6, updated = ?7, published = ?8, score = ?9",
        {map.id, map.owner, map.name, Unicode::FoldCase(map.name), map.visibility, ++map.revision, call.now,
         map.published, map.Score()});
    return Json(MapWriteResponse{map.revision, call.now});
}

Reply Write(Call& call, const Moderation& moderation, const StoredMap& map, const DTOs::UpdateMapRequest& change) {
    return Store(call, Revise(call, moderation, map, change));
}

/// A new upload of a map replaces its content, so only what it adds beyond that takes from the host's budget.
size_t Growth(Db& db, const std::string& mapId, size_t storedBytes) {
    const size_t before =
        db.Count("SELECT coalesce(sum(length(level) + length(image)), 0) FROM map_contents WHERE map = ?", {mapId});
    return storedBytes > before ? storedBytes - before : 0;
}

/// The refusal of a write made from an older revision than the latest carries the map as the server has it.
[[noreturn]] void RefuseAsStale(Db& db, const StoredMap& stored) {
    Rows row = db.Query("SELECT created, updated FROM maps WHERE id = ?", {stored.id});
    row.Next();
    const OwnedMapResponse latest{stored.id,   stored.name,     stored.visibility, row.Time(0),
                                  row.Time(1), stored.revision, stored.plays};
    throw Refusal(Json(latest, Status::PreconditionFailed));
}

/// An upload made from an older revision than the latest would replace an edit that another device made meanwhile;
/// refused, the device keeps its own copy as a new map. A map that is gone from the server takes the upload whatever
/// its revision, as the device keeps a map edited there, and so does one whose content is already the latest: a
/// device that did not hear the answer to its upload sends it again.
void DemandLatest(Db& db, const std::optional<StoredMap>& stored, const DTOs::AddMapRequest& upload,
                  const std::string& level) {
    if (!stored || !upload.BaseRevision || *upload.BaseRevision >= stored->revision) return;
    const bool isLatest = upload.Name == stored->name && upload.Visibility == stored->visibility &&
                          db.Exists("SELECT 1 FROM map_contents WHERE map = ? AND level = ?", {stored->id, level});
    if (!isLatest) RefuseAsStale(db, *stored);
}

/// The revision that a device's deletion was made from. Older games name none.
std::optional<int> DeletionBase(const Call& call) {
    if (call.Query(DTOs::DeletionBaseRevision).empty()) return std::nullopt;
    const int base = call.Query(DTOs::DeletionBaseRevision, 0);
    Demand(base >= 0, Status::BadRequest, "The query cannot be read");
    return base;
}

Reply Upload(Call& call, const Moderation& moderation, StorageBudget& budget) {
    const auto upload = ReadUpload<DTOs::AddMapRequest>(call);
    const std::optional<StoredMap> stored = Find(call.db, upload.Id);
    Demand(stored || !IsRemoved(call.db, upload.Id), Status::Gone, "The map was removed");
    const StoredMap map = stored.value_or(StoredMap{upload.Id, call.Me()});
    Demand(map.owner == call.Me(), Status::Forbidden, "The map is another player's");
    const std::string level = ToJson(upload.Data);
    DemandLatest(call.db, stored, upload, level);
    const StoredMap revised = Revise(call, moderation, map, {upload.Name, upload.Visibility});
    budget.Charge(call, Growth(call.db, map.id, level.size() + upload.Image.size()));
    VetCover(call, upload.Image);
    Reply written = Store(call, revised);
    call.db.Execute("INSERT OR REPLACE INTO map_contents VALUES (?, ?, ?)", {map.id, level, upload.Image});
    return written;
}

/// Each other player counts once. A play that the disk cannot take is not counted.
Reply Play(Call& call) {
    StoredMap map = Visible(call);
    if (call.mayWrite && map.owner != call.Me() &&
        call.db.Execute("INSERT OR IGNORE INTO map_players VALUES (?, ?)", {map.id, call.Me()})) {
        ++map.plays;
        call.db.Execute("UPDATE maps SET plays = ?, score = ? WHERE id = ?", {map.plays, map.Score(), map.id});
    }
    return {Status::Ok, call.db.Text("SELECT level FROM map_contents WHERE map = ?", {map.id}).value()};
}

Reply Cover(Db& db, const StoredMap& map) {
    return Reply::Image(db.Text("SELECT image FROM map_contents WHERE map = ?", {map.id}).value());
}

Reply PublicCover(Call& call) {
    const auto map = Find(call.db, call.parameter);
    Demand(map && map->visibility == MapVisibility::Public, Status::Forbidden, "The cover is not public");
    return Cover(call.db, *map);
}

/// Sharing a removed map again is refused, so that the creator learns why it stays private.
Reply ChangeVisibility(Call& call, const Moderation& moderation) {
    const StoredMap map = Owned(call);
    const MapVisibility wanted = call.Body<DTOs::UpdateMapVisibilityRequest>().Visibility;
    Demand(wanted == MapVisibility::Private || !IsRemoved(call.db, map.id), Status::Forbidden,
           "The map was removed by an administrator");
    return Write(call, moderation, map, {.Visibility = wanted});
}

/// The creator's own deletion forgets the map; an administrator's removal of another's map hides it instead. An edit
/// beats a deletion: one made from an older revision than the latest is refused as such an upload is, and the map
/// stays.
Reply Delete(Call& call) {
    const auto map = call.caller.isAdmin ? Find(call.db, call.parameter) : Owned(call);
    Demand(map.has_value(), Status::NotFound, "No such map");
    if (map->owner == call.Me()) {
        if (const auto base = DeletionBase(call); base && *base < map->revision) RefuseAsStale(call.db, *map);
        call.db.Execute("DELETE FROM maps WHERE id = ?", {map->id});
        return {};
    }
    call.db.Execute("UPDATE maps SET visibility = ? WHERE id = ?", {MapVisibility::Private, map->id});
    call.db.Execute("INSERT OR IGNORE INTO removed_maps VALUES (?)", {map->id});
    return {};
}

}  // namespace

void AddMapEndpoints(Router& router, const Moderation& moderation, std::shared_ptr<StorageBudget> budget) {
    router.Add("POST /v1/maps", [&moderation, budget](Call& call) { return Upload(call, moderation, *budget); },
               {.carriesMap = true, .vets = true});
    router.Add("GET /v1/maps/{}", Play, {.writes = true, .countsOnly = true});
    router.Add("GET /v1/maps/{}/image", [](Call& call) { return Cover(call.db, Visible(call)); });
    router.Add("GET /covers/maps/{}", PublicCover, {Access::Anyone});
    router.Add("DELETE /v1/maps/{}", Delete);
    router.Add("PATCH /v1/maps/{}",
               [&](Call& call) { return Write(call, moderation, Owned(call), call.Body<DTOs::UpdateMapRequest>()); });
    router.Add("PATCH /v1/maps/{}/visibility", [&](Call& call) { return ChangeVisibility(call, moderation); });
}
