#include "backend/dto/SettingsLimits.h"
#include "core/UnixMillis.h"
#include "scene/level/LevelDataLimits.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/accounts/SyncRule.h"

// The player's data, and the server's clock.

namespace {

bool Flag(const Call& call, std::string_view name) {
    const std::string value = call.Query(name);
    Demand(value.empty() || value == "true" || value == "false", Status::BadRequest, "The query cannot be read");
    return value == "true";
}

DTOs::PlayerData ReadPlayerData(const Call& call) {
    auto sent = call.Body<DTOs::PlayerData>();
    Demand(sent.SyncData && sent.MoneyData, Status::BadRequest, "The player's data is not whole");
    const auto& money = *sent.MoneyData;
    const int smallest = std::min({sent.SyncData->Revision, money.MoneyAmount, money.RegrabsCount, money.SticksCount});
    Demand(smallest >= 0, Status::BadRequest, "A count is negative");
    // Held to what the Settings screen can set, as the adjustments are to the editor's ranges: a refusal would
    // cost the player the sync of everything else, for a value that no screen made.
    if (sent.LevelAdjustments) LevelDataLimits::ClampAdjustments(*sent.LevelAdjustments);
    if (sent.SettingsData) SettingsLimits::Clamp(*sent.SettingsData);
    sent.IsAdmin = false;
    return sent;
}

Reply Sync(Call& call) {
    const DTOs::PlayerData sent = ReadPlayerData(call);
    const bool preferCloud = Flag(call, "preferCloud");
    const bool forceOverwrite = Flag(call, "forceOverwrite");
    const auto stored = CloudCopy::Load(call.db, call.Me());
    const SyncWinner winner = stored && preferCloud       ? SyncWinner::Cloud
                              : !stored || forceOverwrite ? SyncWinner::Client
                                                          : DecideSync(*stored, sent, call.caller.device);
    CloudCopy cloud = stored.value_or(CloudCopy());
    if (winner == SyncWinner::Client) {
        cloud.Take(sent, call.caller.device);
        cloud.Save(call.db, call.Me());
    }
    cloud.data.SyncData->Revision = cloud.version * RevisionStride;
    cloud.data.IsAdmin = call.caller.isAdmin;
    if (cloud.data.SettingsData) SettingsLimits::Clamp(*cloud.data.SettingsData);  // A copy kept before the check.
    return Json(cloud.data, winner == SyncWinner::Conflict ? Status::Conflict : Status::Ok);
}

}  // namespace

void AddSyncEndpoints(Router& router) {
    router.Add("POST /v1/sync", Sync);
    router.Add("GET /v1/time",
               [](Call& call) { return Reply{Status::Ok, std::to_string(ToUnixMillis(call.now)), "text/plain"}; });
}
