/*
 * Answers the requests for lists of maps: the newest, the best scored and the found ones among the
 * shared maps, and the caller's own. The shared lists append their condition and order to one
 * SELECT, which leaves friends' maps to friends and the owner. SharedMaps runs it and reads the
 * columns by position, so the two must change together.
 */
#include "backend/dto/MapRecords.h"
#include "core/Unicode.h"
#include "server/Endpoints.h"
#include "server/Router.h"

// The lists of maps. A page starts in the index right after its cursor, so the last costs what the first does.

using namespace VelmoraShared::Responses;

/// The shared maps that the account ?1 may see. A macro, because a statement must be one literal.
#define SELECT_SHARED_MAPS                                                              \
    "SELECT m.id, m.name, a.name, plays, score, created, published, owner, visibility " \
    "FROM maps m CROSS JOIN accounts a ON a.id = owner WHERE visibility != 0 "          \
    "AND (visibility = 1 OR owner = ?1 OR EXISTS (SELECT 1 FROM friends WHERE account = ?1 AND friend = owner)) "

namespace {

constexpr int PageSize = 10;
constexpr int MaxSearchResults = 100;

Reply SharedMaps(Call& call, Sql sql, Db::Values values) {
    return Json(call.db.Query(sql, values).Collect([&](const Rows& row) {
        MapResponse map{row.Text(0), row.Text(1), row.Text(2), row.Int(3),
                        row.Real(4), row.Time(5), row.Time(6), row.Text(7) == call.Me()};
        // A map shown to friends alone is listed without a link to its cover.
        if (MapVisibility(row.Int(8)) == MapVisibility::Public)
            map.CoverUrl = call.request.origin + "/covers/maps/" + map.Id;
        return map;
    }));
}

// The id breaks ties between equal dates. Without a cursor the date is the latest possible, so
// every earlier map passes whatever the id is.
Reply Recents(Call& call) {
    return SharedMaps(call,
                      SELECT_SHARED_MAPS "AND (published, m.id) < (?2, ?3) ORDER BY published DESC, m.id DESC LIMIT ?4",
                      {call.Me(), call.Query("cursorDate", UtcTime::max()), call.Query("cursorId"), PageSize});
}

// After a cursor of score 4.5 and id "k" come the maps of 4.5 with smaller ids, then those of
// lower scores.
Reply Populars(Call& call) {
    return SharedMaps(
        call, SELECT_SHARED_MAPS "AND (score, m.id) < (?2, ?3) ORDER BY score DESC, m.id DESC LIMIT ?4",
        {call.Me(), call.Query("cursorScore", std::numeric_limits<double>::max()), call.Query("cursorId"), PageSize});
}

Reply Search(Call& call) {
    const std::string term = Unicode::FoldCase(Unicode::Trim(Unicode::ToValidUtf8(call.parameter)));
    const std::string creatorKey = Accounts::NameKey(term);
    // instr finds an empty text in every name, so an empty key would list all visible maps.
    Demand(!creatorKey.empty(), Status::BadRequest, "The search term is missing");
    return SharedMaps(
        call,
        SELECT_SHARED_MAPS
        "AND (instr(m.name_key, ?2) OR instr(a.name_key, ?4) OR instr(a.name_key, ?5) OR lower(owner) = ?2) "
        "ORDER BY score DESC, m.id DESC LIMIT ?3",
        {call.Me(), term, MaxSearchResults, creatorKey, Accounts::FormerNameKey(term)});
}

// Gives all of the caller's maps, private ones too, oldest first and unpaged.
Reply Mine(Call& call) {
    Rows rows = call.db.Query(
        "SELECT id, name, visibility, created, updated, revision, plays FROM maps WHERE owner = ? ORDER BY created, id",
        {call.Me()});
    return Json(rows.Collect([](const Rows& row) {
        return OwnedMapResponse{row.Text(0), row.Text(1), MapVisibility(row.Int(2)), row.Time(3), row.Time(4),
                                row.Int(5),  row.Int(6)};
    }));
}

}  // namespace

// IsUsableId refuses these four names as map ids, so the name of a new list must be added there.
void AddMapListEndpoints(Router& router) {
    router.Add("GET /v1/maps/mine", Mine);
    router.Add("GET /v1/maps/recents", Recents);
    router.Add("GET /v1/maps/populars", Populars);
    router.Add("GET /v1/maps/search/{}", Search);
}
