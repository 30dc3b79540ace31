/*
 * Lists, stores, reads and deletes favourites for the routes registered at the end. Each query is
 * bound to the caller, so another player's favourite is answered like one that does not exist. An
 * upload passes the count limit, the storage budget and the cover check before its row is written.
 */
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/maps/StorageBudget.h"
#include "server/maps/Uploads.h"

// A favourite is its owner's alone, and never changes once it is stored.

using VelmoraShared::Responses::FavoriteResponse;

namespace {

Reply List(Call& call) {
    // The id settles the order of favourites that were created at the same time.
    Rows rows = call.db.Query("SELECT id, name, source, created FROM favorites WHERE owner = ? ORDER BY created, id",
                              {call.Me()});
    return Json(rows.Collect([](const Rows& row) {
        const std::string source = row.Text(2);
        return FavoriteResponse{row.Text(0), row.Text(1), source.empty() ? std::nullopt : std::optional(source),
                                row.Time(3)};
    }));
}

/// Sending it again, after an answer that was lost, succeeds.
Reply Upload(Call& call, StorageBudget& budget) {
    const auto upload = ReadUpload<DTOs::AddFavoriteRequest>(call);
    const std::string level = ToJson(upload.Data);
    // A favourite that is already stored skips the limit and the budget, so a repeated upload
    // succeeds even for an owner who is at the limit, and is not charged twice.
    if (!call.db.Exists("SELECT 1 FROM favorites WHERE owner = ? AND id = ?", {call.Me(), upload.Id})) {
        const int count = call.db.Count("SELECT count(*) FROM favorites WHERE owner = ?", {call.Me()});
        Demand(count < Quota::Favorites, Status::Conflict, "The favorite limit is reached");
        budget.Charge(call, level.size() + upload.Image.size());
    }
    VetCover(call, upload.Image);
    // On a repeat the stored row stays as it is. A missing source is stored as an empty text,
    // which the list turns back into none.
    call.db.Execute(
        "INSERT OR IGNORE INTO favorites VALUES (?, ?, ?, ?, ?, ?, ?)",
        {call.Me(), upload.Id, upload.Name, upload.SourceMapId.value_or(""), call.now, level, upload.Image});
    return {};
}

// The query must take the owner first and the id second.
std::string Read(Call& call, Sql sql) {
    auto bytes = call.db.Text(sql, {call.Me(), call.parameter});
    Demand(bytes.has_value(), Status::NotFound, "No such favorite");
    return std::move(*bytes);
}

Reply Delete(Call& call) {
    // Deleting nothing counts as not found, so a second deletion of the same favourite gets 404.
    Demand(call.db.Execute("DELETE FROM favorites WHERE owner = ? AND id = ?", {call.Me(), call.parameter}),
           Status::NotFound, "No such favorite");
    return {};
}

}  // namespace

void AddFavoriteEndpoints(Router& router, std::shared_ptr<StorageBudget> budget) {
    router.Add("GET /v1/favorites", List);
    router.Add("POST /v1/favorites", [budget](Call& call) { return Upload(call, *budget); },
               {.carriesMap = true, .vets = true});
    router.Add("DELETE /v1/favorites/{}", Delete);
    router.Add("GET /v1/favorites/{}", [](Call& call) {
        return Reply{Status::Ok, Read(call, "SELECT level FROM favorites WHERE owner = ? AND id = ?")};
    });
    router.Add("GET /v1/favorites/{}/image", [](Call& call) {
        return Reply::Image(Read(call, "SELECT image FROM favorites WHERE owner = ? AND id = ?"));
    });
}
