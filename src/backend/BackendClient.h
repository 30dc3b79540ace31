#pragma once

#include <functional>

#include "backend/IChatAccessClient.h"
#include "backend/ImageFetchResult.h"
#include "backend/dto/AccountRecords.h"
#include "backend/dto/FriendRecords.h"
#include "backend/dto/MapRecords.h"
#include "backend/dto/RoomRecords.h"
#include "backend/dto/ShopRecords.h"
#include "core/Event.h"
#include "online/protocol/ChatMessage.h"
#include "storage/sync/PlayerData.h"

class ApiClient;
struct ApiCall;
class Preferences;
class ServerLink;
struct PlayerStores;

namespace DTOs = VelmoraShared::DTOs;
namespace Responses = VelmoraShared::Responses;

/// The game's only client of its backend. No call fails: when it is made while signed out, or goes wrong, it gives
/// nothing or false, and those that the player asked for have then shown a toast. The files in client/ hold one
/// topic each.
class BackendClient final : public IChatAccessClient, public Lifetime {
public:
    static constexpr size_t MaxCandidateLookupIds = 200;
    static constexpr int UploadMapMaxAttempts = 3;
    /// The preference with the server's time of the last visit to the shop, as Unix milliseconds in decimal.
    static constexpr const char* LastShopOpenTimeKey = "LastShopOpenTime";

    template <class T>
    using Answer = Task<std::optional<T>>;
    template <class T>
    using List = Answer<std::vector<T>>;
    using Callback = std::function<void()>;

    BackendClient(ServerLink& link, PlayerStores& stores, Preferences& preferences);
    ~BackendClient() override;

    Event<> OnLoggedIn;
    /// The local data and the cloud's.
    Event<const PlayerData&, const PlayerData&> OnSyncConflict;
    Event<const DTOs::RewardResponse&> OnDailyRewardReceived;
    /// The account has been deleted: what is shown of it (the reward, a conflict's cloud copy) goes too.
    Event<> OnAccountForgotten;

    /// Also the backend's identity in the map libraries.
    std::string BaseUrl() const;

    // The session

    bool IsLoggedIn() const;
    const std::string& SessionTicket() const;
    /// Called when the server refuses the ticket. One of the next three must follow.
    void SetSessionRefresher(Callback refresh);
    /// Merges the other ticket's account in, if there is one, then syncs. `onMergeSettled` runs unless a merge failed.
    Task<> OnPlayFabLoginSuccess(std::string sessionTicket, std::string mergeSourceTicket = {},
                                 Callback onMergeSettled = {});
    void OnPlayFabSessionRefreshed(std::string sessionTicket);
    void OnLoginFailed();
    /// Raised as the last step of a hand-over.
    Event<> OnHandOverFinished;

    Task<bool> MergeAccount(const std::string& sourceSessionTicket);
    Task<> SyncData(PlayerData playerData, bool forceOverwrite);
    Task<> PushUnsyncedPlayerDataAsync();
    /// Unix milliseconds. `TimeManager` asks once for everybody.
    Answer<int64_t> GetServerTime();

    // Maps

    /// The player's name, else the account's id, else empty.
    std::string CreatorDisplayName() const;
    List<Responses::OwnedMapResponse> GetMyMaps();
    Answer<LevelData> GetMapData(const std::string& mapId);
    /// `onMapGone` runs when an administrator has removed the map. `onChangedElsewhere` runs with the map as the
    /// server has it when the upload's `BaseRevision` is no longer the latest, which the upload then left as it was.
    Answer<Responses::MapWriteResponse> UploadMap(
        const DTOs::AddMapRequest& request, Callback onMapGone = {},
        std::function<void(const Responses::OwnedMapResponse&)> onChangedElsewhere = {});
    Answer<Responses::MapWriteResponse> UpdateMap(const std::string& mapId, const DTOs::UpdateMapRequest& request);
    Answer<Responses::MapWriteResponse> UpdateMapVisibility(const std::string& mapId, MapVisibility visibility);
    /// True also when it was gone already, and when the server kept the map because `baseRevision` is no longer the
    /// latest: `onChangedElsewhere` then runs with the map as the server has it.
    Task<bool> DeleteMap(const std::string& mapId, std::optional<int> baseRevision = {},
                         std::function<void(const Responses::OwnedMapResponse&)> onChangedElsewhere = {});
    void AdminRemoveMap(const std::string& mapId);
    /// The cursor is the sort key and the id of the last map of the page before.
    List<Responses::MapResponse> GetRecentMaps(std::optional<UtcTime> cursorDate = {},
                                               const std::string& cursorId = {});
    List<Responses::MapResponse> GetPopularMaps(std::optional<double> cursorScore = {},
                                                const std::string& cursorId = {});
    List<Responses::MapResponse> GetMapSearch(std::string searchTerm);
    /// Makes a shared map the current level.
    Task<bool> LoadMainMapFromIdAsync(const std::string& mapId);

    // Favourites

    List<Responses::FavoriteResponse> GetMyFavorites();
    Answer<LevelData> GetFavoriteData(const std::string& id);
    Task<bool> UploadFavorite(const DTOs::AddFavoriteRequest& request);
    Task<bool> DeleteFavorite(const std::string& id);

    // Rooms

    /// Those in the player's language come first. The cursor is the greatest id of the page before.
    List<DTOs::RoomResponse> GetActiveRooms(std::string cursor, int limit);
    /// Opens a room on the current level. The cover may be empty.
    Answer<DTOs::StartRoomResponse> CreateServer(bool isPrivate, std::string mapName,
                                                 std::optional<std::string> imageData);
    /// The join token, under the overlay and with a toast for a failure, as the player asked for it.
    Answer<std::string> JoinRoom(std::string roomId);
    /// The same for getting back into a room after a drop, which the player plays on through: it shows nothing.
    Answer<std::string> RejoinRoom(std::string roomId);
    Answer<LevelData> GetRoomMapAsync(const std::string& roomId, Callback onRoomGone = {});
    void AdminRemoveRoom(const std::string& roomId);

    // Pictures, without overlay or toast

    Task<ImageFetchResult> GetMapImageResult(const std::string& mapId);
    Task<ImageFetchResult> GetFavoriteImageResult(const std::string& id);
    Task<ImageFetchResult> GetServerImageResult(const std::string& roomId);
    /// An absolute http or https URL, fetched without the session.
    Task<ImageFetchResult> FetchImageDirectAsync(std::string url);

    // Friends

    List<DTOs::FriendResponse> GetFriends(std::optional<UtcTime> cursorDate, const std::string& cursorPlayFabId,
                                          int limit);
    /// The type is "incoming" or "outgoing".
    List<DTOs::FriendRequestResponse> GetFriendRequests(const std::string& type, int limit, bool reportErrors);
    List<DTOs::FriendCandidateResponse> GetFriendCandidates(std::vector<std::string> playFabIds);
    Task<bool> SendFriendRequest(const std::string& targetDisplayName);
    Task<bool> SendFriendRequestById(const std::string& targetPlayFabId);
    Task<bool> AcceptFriendRequest(int64_t requestId);
    Task<bool> RejectFriendRequest(int64_t requestId);
    Task<bool> CancelFriendRequest(int64_t requestId);
    Task<bool> RemoveFriend(const std::string& friendPlayFabId);

    // Chat, moderation and the account

    Access GetChatAccessAsync() override;
    Access SubmitChatDobAsync(int birthMonth, int birthYear) override;
    Access SubmitNativeAgeSignalAsync(NativeAgeSignalResult signal) override;
    Task<bool> SubmitChatReport(ChatMessage message, std::string roomId);
    /// Silent: it neither shows nor logs anything.
    Answer<DTOs::TextModerationResponse> CheckText(std::string text);
    Task<bool> UpdateDisplayName(const std::string& newName);
    /// Only the request; `AccountDeletion` does the rest. True also when the account was found deleted meanwhile.
    Task<bool> RequestAccountDeletion();
    /// After the account has been deleted: signs out and forgets the cached reward. An answer that is still on its
    /// way for the deleted account is dropped.
    void ForgetAccount();

    // The daily reward and the shop

    /// Credits what is granted and raises `OnDailyRewardReceived`. A claim waits for a request in flight; a look at
    /// the status is dropped then.
    Task<> FetchDailyReward(bool claimReward);
    /// Raises `OnDailyRewardReceived` from the cache, or asks the server when there is none.
    void RequestDailyRewardStatus();
    /// The last answer, with its countdown brought up to now.
    std::optional<DTOs::RewardResponse> TryGetUpdatedCache() const;
    /// Whoever has shown the grant and the count of new offers of the last answer takes them out of the cache, so
    /// that a later raise from it brings neither again.
    void ConsumeDailyRewardSignals();
    Answer<ShopItemsPage> GetShopItems(const std::string& cursor, int limit);
    Task<bool> RefreshShopCache();

private:
    Task<ImageFetchResult> FetchImageInternalAsync(std::string path);
    Task<> RequestDailyReward(bool claimReward);
    /// The call says how it shows itself; the rest is filled in.
    Answer<std::string> RequestJoinToken(std::string roomId, ApiCall feedback);

    ServerLink& link;
    PlayerStores& stores;
    Preferences& preferences;

    int playerDataSyncsInFlight = 0;
    std::optional<DTOs::RewardResponse> cachedReward;
    int64_t lastRewardFetchUtc = 0;  ///< Unix milliseconds.
    Task<> rewardFetch;

    std::unique_ptr<ApiClient> api;  ///< Last: the requests that it unwinds may still touch the rest.
};

namespace RoomListOrdering {

/// Both groups keep their order.
std::vector<DTOs::RoomResponse> PlayerLanguageFirst(std::vector<DTOs::RoomResponse> rooms,
                                                    std::string_view languageKey);

}  // namespace RoomListOrdering

namespace DailyRewardCountdown {

/// Whole seconds, and never below zero. The times are Unix milliseconds.
int SecondsRemaining(int secondsRemainingAtFetch, int64_t fetchedUtc, int64_t nowUtc);

}  // namespace DailyRewardCountdown
