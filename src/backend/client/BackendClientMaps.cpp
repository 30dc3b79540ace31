/*
 * Builds the requests for maps, favourites and rooms and turns their answers into records, levels
 * or a plain success flag. Calls go through ApiClient, whose WrapRequest catches what the readers
 * here throw, so a reader rejects an answer by throwing and the caller receives nothing or false.
 * Statuses with a meaning of their own, such as a stale upload or a full quota, are handled inside
 * the reader before the general success check. Levels pass through ReadLevel, which applies the
 * level limits before anything is built from them.
 */
#include "backend/BackendClient.h"
#include "backend/client/ApiClient.h"
#include "backend/client/Paging.h"
#include "backend/feedback/ErrorToast.h"
#include "core/Unicode.h"
#include "core/Url.h"
#include "scene/level/LevelDataLimits.h"
#include "storage/sync/PlayerStores.h"

// Maps, favourites and rooms.

using namespace DTOs;
using namespace Responses;

namespace {

constexpr RefusalCodes MapCodes{.notFound = ErrorCode::MapUnavailable};
constexpr RefusalCodes RoomCodes{.notFound = ErrorCode::RoomUnavailable};
constexpr RefusalCodes JoinCodes{.conflict = ErrorCode::RoomFull, .notFound = ErrorCode::RoomUnavailable};

// Escaping keeps an id with reserved characters within its own part of the path.
std::string MapPath(const std::string& id) {
    return "/v1/maps/" + Url::Escape(id);
}

std::string FavoritePath(const std::string& id) {
    return "/v1/favorites/" + Url::Escape(id);
}

std::string RoomPath(const std::string& id) {
    return "/v1/rooms/" + Url::Escape(id);
}

/// A map that the editor could not have made is refused as an unreadable one is: building 100,000 parts freezes the
/// game for a minute, and a kept favourite would do it at every open. One too long to be such a map is not read.
LevelData ReadLevel(const HttpResponse& response, const RefusalCodes& codes) {
    // Only a successful answer is measured. A refusal goes on to ReadJson, which reports it under
    // its own code whatever its length.
    if (response.IsSuccess() && response.body.size() > LevelDataLimits::MaxJsonBytes) {
        throw std::runtime_error("The map is longer than any within the level limits");
    }
    // A body of null parses without an error but holds no level, so Require turns it into a
    // failure.
    LevelData level = ApiClient::Require(ApiClient::ReadJson<LevelData>(response, codes));
    if (!level.IsWithinLimits()) throw std::runtime_error("The map is beyond the level limits");
    return level;
}

Task<std::optional<LevelData>> FetchLevel(ApiClient& api, std::string path) {
    return api.Fetch<LevelData>({.path = std::move(path)},
                                [](const HttpResponse& answer) { return ReadLevel(answer, MapCodes); });
}

using ChangedElsewhere = std::function<void(const OwnedMapResponse&)>;

/// The map that a refused upload names, as the server has it. One that names another map is no answer to it.
OwnedMapResponse ReadLatest(const HttpResponse& response, const std::string& mapId) {
    std::optional<OwnedMapResponse> latest = FromJson<OwnedMapResponse>(response.body);
    if (!latest || latest->Id != mapId || latest->Revision <= 0)
        throw std::runtime_error("The refusal of a stale upload does not name the map's latest revision");
    // FromJson alone does not cut the texts as ReadJson does, so it is done here before the record
    // reaches the caller.
    VelmoraShared::Validation::HoldToLimits(*latest);
    return *latest;
}

/// A full quota is shown even by the calls that show nothing else. A stale upload (412) is no failure either: the
/// map sync settles it as a map changed on both sides.
Task<std::optional<MapWriteResponse>> WriteMap(ApiClient& api, ApiCall call, std::optional<MapVisibility> visibility,
                                               std::function<void()> onGone = {}, std::string mapId = {},
                                               ChangedElsewhere onChangedElsewhere = {}) {
    // The reader captures by value because it runs when the answer arrives, after WriteMap has
    // returned.
    return api.Fetch<MapWriteResponse>(
        std::move(call), [=](const HttpResponse& response) -> std::optional<MapWriteResponse> {
            // The 410 and 412 branches apply only when the caller passed a handler; without one
            // these statuses fall through to ReadJson and fail like other refusals. A handled
            // status returns nothing without throwing, so WrapRequest has no error to report.
            if (response.status == 410 && onGone) {
                onGone();
            } else if (response.status == 412 && onChangedElsewhere) {
                onChangedElsewhere(ReadLatest(response, mapId));
            } else if (response.status == 409) {
                // Shown directly, so it does not depend on the call's reportErrors. A call without
                // a visibility gets the public limit's message.
                ErrorToast::Show(visibility == MapVisibility::Private ? ErrorCode::PrivateMapLimitReached
                                                                      : ErrorCode::PublicMapLimitReached);
            } else {
                return ApiClient::ReadJson<MapWriteResponse>(response);
            }
            return std::nullopt;
        });
}

/// A map's deletion refused as stale (412) is no failure either: the map was edited elsewhere, and stays.
Task<bool> DeleteTreatingMissingAsDoneAsync(ApiClient& api, std::string path, std::string mapId = {},
                                            ChangedElsewhere onChangedElsewhere = {}) {
    // True means settled, not necessarily deleted: a 404 counts as done, and so does a 412 that
    // was passed to the handler. Without a handler a 412 fails in EnsureSuccess.
    return api.WrapRequest({"DELETE", std::move(path)}, [=](const HttpResponse& response) {
        if (response.status == 412 && onChangedElsewhere) return onChangedElsewhere(ReadLatest(response, mapId));
        if (response.status != 404) EnsureSuccess(response);
    });
}

BackendClient::List<MapResponse> FetchSharedMaps(ApiClient& api, std::string path) {
    return api.Fetch<std::vector<MapResponse>>({.path = std::move(path), .reportErrors = true});
}

}  // namespace

// Leaves reportErrors off, so a failure is logged but not shown, unlike the shared lists.
BackendClient::List<OwnedMapResponse> BackendClient::GetMyMaps() {
    return api->Fetch<std::vector<OwnedMapResponse>>({.path = "/v1/maps/mine"});
}

BackendClient::Answer<LevelData> BackendClient::GetMapData(const std::string& mapId) {
    return FetchLevel(*api, MapPath(mapId));
}

BackendClient::Answer<MapWriteResponse> BackendClient::UploadMap(const AddMapRequest& request, Callback onMapGone,
                                                                 ChangedElsewhere onChangedElsewhere) {
    // The request is serialised before this returns, so the caller need not keep it alive. The
    // extra attempts apply to a 429 only.
    ApiCall call{.method = "POST", .path = "/v1/maps", .json = ToJson(request), .maxAttempts = UploadMapMaxAttempts};
    // An empty handler stands in for a missing one, so a 410 yields no result here instead of
    // being reported as a failure.
    return WriteMap(
        *api, std::move(call), request.Visibility, onMapGone ? onMapGone : [] {}, request.Id,
        std::move(onChangedElsewhere));
}

BackendClient::Answer<MapWriteResponse> BackendClient::UpdateMap(const std::string& mapId,
                                                                 const UpdateMapRequest& request) {
    return WriteMap(*api, {"PATCH", MapPath(mapId), ToJson(request)}, request.Visibility);
}

BackendClient::Answer<MapWriteResponse> BackendClient::UpdateMapVisibility(const std::string& mapId,
                                                                           MapVisibility visibility) {
    const ApiCall call{.method = "PATCH",
                       .path = MapPath(mapId) + "/visibility",
                       .json = ToJson(UpdateMapVisibilityRequest{visibility}),
                       .reportErrors = true};
    return WriteMap(*api, call, visibility);
}

// With a base revision the server can refuse to delete a map that was edited elsewhere, and the
// handler then receives the latest version. For map "abc" at revision 7 the path ends in "/abc?",
// the parameter's name and "=7".
Task<bool> BackendClient::DeleteMap(const std::string& mapId, std::optional<int> baseRevision,
                                    ChangedElsewhere onChangedElsewhere) {
    std::string path = MapPath(mapId);
    if (baseRevision) path += fmt::format("?{}={}", DeletionBaseRevision, *baseRevision);
    return DeleteTreatingMissingAsDoneAsync(*api, std::move(path), mapId, std::move(onChangedElsewhere));
}

// The task is not awaited and the caller learns no outcome; as a Hard call it shows a failure to
// the player itself.
void BackendClient::AdminRemoveMap(const std::string& mapId) {
    api->Perform({.method = "DELETE", .path = MapPath(mapId), .mode = LoadingMode::Hard});
}

BackendClient::List<MapResponse> BackendClient::GetRecentMaps(std::optional<UtcTime> cursorDate,
                                                              const std::string& cursorId) {
    std::string path = "/v1/maps/recents";
    // The cursor needs both its date and its id. If either is missing, neither is sent and the
    // request asks for the start of the list.
    if (cursorDate && !cursorId.empty()) {
        path += fmt::format("?cursorDate={}&cursorId={}", Url::Escape(FormatCursorDate(*cursorDate)),
                            Url::Escape(cursorId));
    }
    return FetchSharedMaps(*api, path);
}

BackendClient::List<MapResponse> BackendClient::GetPopularMaps(std::optional<double> cursorScore,
                                                               const std::string& cursorId) {
    std::string path = "/v1/maps/populars";
    if (cursorScore && !cursorId.empty()) {
        std::string score = fmt::format("{}", *cursorScore);
        // fmt writes small scores with a lower-case exponent, so 0.00001 becomes "1e-05" and is
        // sent as "1E-05".
        std::ranges::replace(score, 'e', 'E');
        path += fmt::format("?cursorScore={}&cursorId={}", score, Url::Escape(cursorId));
    }
    return FetchSharedMaps(*api, path);
}

BackendClient::List<MapResponse> BackendClient::GetMapSearch(std::string searchTerm) {
    // A blank term gives no result without a request. Nothing is reported, so to the caller it
    // looks like a failed call.
    if (Unicode::IsBlank(searchTerm)) co_return std::nullopt;
    co_return co_await FetchSharedMaps(*api, "/v1/maps/search/" + Url::Escape(searchTerm));
}

Task<bool> BackendClient::LoadMainMapFromIdAsync(const std::string& mapId) {
    // ReadLevel throws before LoadLevelData is reached, so a refused or oversized map leaves the
    // current level as it was.
    return api->WrapRequest(
        {.path = MapPath(mapId), .mode = LoadingMode::Hard, .caption = "loading.map"},
        [this](const HttpResponse& answer) { stores.level.LoadLevelData(ReadLevel(answer, MapCodes)); });
}

Task<ImageFetchResult> BackendClient::GetMapImageResult(const std::string& mapId) {
    return FetchImageInternalAsync(MapPath(mapId) + "/image");
}

BackendClient::List<FavoriteResponse> BackendClient::GetMyFavorites() {
    return api->Fetch<std::vector<FavoriteResponse>>({.path = "/v1/favorites"});
}

BackendClient::Answer<LevelData> BackendClient::GetFavoriteData(const std::string& id) {
    return FetchLevel(*api, FavoritePath(id));
}

Task<bool> BackendClient::UploadFavorite(const AddFavoriteRequest& request) {
    return api->WrapRequest({"POST", "/v1/favorites", ToJson(request)}, [](const HttpResponse& response) {
        // The toast comes from here because the call itself does not report errors. EnsureSuccess
        // still throws afterwards, so the caller gets false.
        if (response.status == 409) ErrorToast::Show(ErrorCode::FavoriteLimitReached);
        EnsureSuccess(response);
    });
}

// Passes no handler for a stale deletion: a favourite that is already gone counts as deleted, and
// other refusals fail.
Task<bool> BackendClient::DeleteFavorite(const std::string& id) {
    return DeleteTreatingMissingAsDoneAsync(*api, FavoritePath(id));
}

Task<ImageFetchResult> BackendClient::GetFavoriteImageResult(const std::string& id) {
    return FetchImageInternalAsync(FavoritePath(id) + "/image");
}

// Splits the rooms into two groups and joins them again, keeping the given order within both. With
// "en" wanted, rooms A (en), B (de) and C (EN) come out as A, C, B, since case is ignored.
std::vector<RoomResponse> RoomListOrdering::PlayerLanguageFirst(std::vector<RoomResponse> rooms,
                                                                std::string_view languageKey) {
    const std::string wanted = Unicode::FoldCase(languageKey);
    std::vector<RoomResponse> ordered;
    std::vector<RoomResponse> others;
    for (RoomResponse& room : rooms)
        (Unicode::FoldCase(room.Language) == wanted ? ordered : others).push_back(std::move(room));
    std::ranges::move(others, std::back_inserter(ordered));
    return ordered;
}

BackendClient::List<RoomResponse> BackendClient::GetActiveRooms(std::string cursor, int limit) {
    // Copied before the wait, so the answer is sorted by the language it was requested for even if
    // the setting changes meanwhile.
    const std::string language = stores.settings.GetLanguageKey();
    std::string path = fmt::format("/v1/rooms?language={}&limit={}", Url::Escape(language), ClampPageSize(limit));
    if (!Unicode::IsBlank(cursor)) path += "&cursor=" + Url::Escape(cursor);
    auto rooms = co_await api->Fetch<std::vector<RoomResponse>>({.path = path, .reportErrors = true});
    // Keeps a failed request apart from an empty list, which is a valid answer.
    if (!rooms) co_return std::nullopt;
    co_return RoomListOrdering::PlayerLanguageFirst(std::move(*rooms), language);
}

// Falls back to the account id, so that a room does not appear under a blank name.
std::string BackendClient::CreatorDisplayName() const {
    const std::string& name = stores.session.PlayerName();
    return Unicode::IsBlank(name) ? stores.maps.CurrentPlayFabId() : name;
}

// Opens a room with the level currently held in the level store. An empty map name ends the call
// before anything is sent, and an empty image is left out of the request as if none had been
// given.
BackendClient::Answer<StartRoomResponse> BackendClient::CreateServer(bool isPrivate, std::string mapName,
                                                                     std::optional<std::string> imageData) {
    if (mapName.empty()) co_return std::nullopt;
    StartRoomRequest request{stores.settings.GetLanguageKey(), mapName, CreatorDisplayName(), {}, isPrivate,
                             stores.level.LevelData()};
    if (imageData && !imageData->empty()) request.Image.emplace(imageData->begin(), imageData->end());
    co_return co_await api->Fetch<StartRoomResponse>({.method = "POST",
                                                      .path = "/v1/rooms",
                                                      .json = ToJson(request),
                                                      .mode = LoadingMode::Hard,
                                                      .caption = "loading.creating_room"});
}

BackendClient::Answer<std::string> BackendClient::JoinRoom(std::string roomId) {
    return RequestJoinToken(std::move(roomId), {.mode = LoadingMode::Hard, .caption = "loading.joining_room"});
}

// Runs without overlay or toast, unlike JoinRoom, so the caller has to act on an empty answer
// itself.
BackendClient::Answer<std::string> BackendClient::RejoinRoom(std::string roomId) {
    return RequestJoinToken(std::move(roomId), {.silent = true});
}

// `feedback` supplies only what the player sees of the call; method, path and refusal codes are
// overwritten here, so joining and rejoining send the same request.
BackendClient::Answer<std::string> BackendClient::RequestJoinToken(std::string roomId, ApiCall feedback) {
    if (roomId.empty()) co_return std::nullopt;
    feedback.method = "POST";
    feedback.path = RoomPath(roomId) + "/join";
    feedback.codes = JoinCodes;
    const auto joined = co_await api->Fetch<JoinRoomResponse>(std::move(feedback));
    // An answer with an empty token counts as a failure, so a caller that gets a value can rely on
    // it not being empty.
    co_return joined && !joined->Token.empty() ? std::optional(joined->Token) : std::nullopt;
}

BackendClient::Answer<LevelData> BackendClient::GetRoomMapAsync(const std::string& roomId, Callback onRoomGone) {
    const ApiCall call{.path = RoomPath(roomId) + "/player-map", .mode = LoadingMode::Hard, .caption = "loading.map"};
    return api->Fetch<LevelData>(call, [onRoomGone](const HttpResponse& response) {
        // The callback runs first and ReadLevel then throws for the same 404, so the caller still
        // gets no level and the failure is shown.
        if (response.status == 404 && onRoomGone) onRoomGone();
        return ReadLevel(response, RoomCodes);
    });
}

void BackendClient::AdminRemoveRoom(const std::string& roomId) {
    api->Perform({.method = "DELETE", .path = RoomPath(roomId), .codes = RoomCodes, .mode = LoadingMode::Hard});
}

Task<ImageFetchResult> BackendClient::GetServerImageResult(const std::string& roomId) {
    return FetchImageInternalAsync(RoomPath(roomId) + "/image");
}
