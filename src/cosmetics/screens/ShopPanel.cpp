/*
 * Feeds the shop's list with offers and serves the cells that show them. The data source follows a
 * cursor from page to page; the panel creates it on the first enabling and gives it to the
 * scroller together with itself as the cells' context. After that the panel only asks for
 * refreshes: after a sign-in, on reopening with stale or old offers, after an expiry, or from the
 * admin button. Thumbnails stay cached by address until the panel is destroyed.
 */
#include "cosmetics/screens/ShopPanel.h"

#include "backend/dto/AnswerLimits.h"
#include "backend/dto/PictureLimits.h"
#include "core/Unicode.h"
#include "core/math/Rotation.h"
#include "cosmetics/ads/GoogleAdMobController.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "engine/objects/Wait.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "gymnast/AudioManager.h"
#include "menu/covers/WebPImageLoader.h"
#include "platform/Preferences.h"
#include "storage/sync/PlayerStores.h"

namespace {

// Gives a texture already at hand the Task type that GetThumbnailAsync has to return.
Task<std::shared_ptr<Texture>> Ready(std::shared_ptr<Texture> texture) {
    co_return texture;
}

// Five minutes become 300000, the unit in which Time::UtcMillis counts.
int64_t MinIntervalMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(ShopPanel::FetchMinInterval).count();
}

}  // namespace

Task<ShopItemsDataSource::Page> ShopItemsDataSource::LoadInitialData() {
    // The copy in the coroutine's frame keeps the source alive across the waits, even if its panel
    // lets go of it.
    const auto self = shared_from_this();
    // A pending page must end before the cursor is cleared. Otherwise it would write its own
    // NextCursor afterwards, and the fresh load would begin in the middle of the feed.
    co_await fetch.WaitForPendingFetch();
    cursor.clear();
    hasMoreData = true;
    Page page = co_await fetch.Run([this] { return FetchPage(); });
    lastInitialLoadUtc = Time::UtcMillis();
    co_return page;
}

Task<ShopItemsDataSource::Page> ShopItemsDataSource::LoadMoreData() {
    // A request during a running fetch gets an empty page and starts nothing, so no page is asked
    // for twice with the same cursor.
    if (fetch.IsLoading() || !hasMoreData) co_return Page();
    const auto self = shared_from_this();
    co_return co_await fetch.Run([this] { return FetchPage(); });
}

/// Expiries are judged by the server's clock, which set them, or by the device's while it has not told its own.
Task<ShopItemsDataSource::Page> ShopItemsDataSource::FetchPage() {
    auto page = co_await backend.client.GetShopItems(cursor, PageSize);
    Page offers;
    if (!page) {
        // A failed fetch ends the paging, so that scrolling does not repeat it. Only
        // LoadInitialData sets the flag again.
        hasMoreData = false;
        co_return offers;
    }
    const int64_t now = (co_await backend.time.GetServerUnixTimeAsync()).value_or(Time::UtcMillis());
    // Comes before the cursor and the items are read, so that the offers copied below come from
    // the page as held to the limits.
    VelmoraShared::Validation::HoldToLimits(*page, UtcTime(std::chrono::milliseconds(now)), catalog);
    cursor = page->NextCursor;
    // A page that promises more but names no cursor counts as the last. The first load sends an
    // empty cursor, so going on with one would fetch the first page again.
    hasMoreData = page->HasMore && !page->NextCursor.empty();
    for (const ShopItem& item : page->Items) offers.push_back(std::make_shared<ShopItem>(item));
    co_return offers;
}

ShopPanel::ShopPanel(Services services, View view) : services(std::move(services)), view(view) {}

void ShopPanel::Awake() {
    // Before the first opening there is nothing to go stale, since OnEnable then loads the offers
    // anyway.
    Localization::LanguageChanged().Subscribe(*this, [this] { isStale = dataSource != nullptr; });
    services.backend.client.OnLoggedIn.Subscribe(*this, [this] {
        ShowConnectionState();
        if (!dataSource) return;
        // A visible shop refreshes at once; a hidden one is only marked, and OnEnable does the
        // fetch when it is next opened.
        if (IsActiveAndEnabled()) {
            RefreshShop();
        } else {
            isStale = true;
        }
    });
}

void ShopPanel::OnEnable() {
    HideNotifications();
    ShowAdminButton();
    ShowConnectionState();
    if (!view.shopScroller) {
        Log::Error("ShopPanel requires a ReusableShopScroller reference.");
        return;
    }
    // The scroller is initialised once. Later openings keep the source with its offers and at most
    // refresh them.
    if (!dataSource) {
        dataSource = std::make_shared<ShopItemsDataSource>(services.backend, services.catalog);
        view.shopScroller->Initialize(dataSource, *this);
        return;
    }
    // The flag is cleared before the test, so one refresh serves both reasons. With a last load 4
    // minutes ago, 240000 is below 300000 and the offers stay; from 5 minutes on they are fetched
    // again. Without any finished first load the refresh also runs.
    const bool wasStale = std::exchange(isStale, false);
    const auto last = dataSource->LastInitialLoadUtc();
    if (wasStale || !last || Time::UtcMillis() - *last >= MinIntervalMillis()) RefreshShop();
}

void ShopPanel::OnDisable() {
    // RefreshAfterExpiry lowers the flag only at its end. If disabling cuts that routine short, a
    // flag left up would block every later refresh after an expiry.
    isExpirationRefreshQueued = false;
}

void ShopPanel::OnDestroy() {
    thumbnailCache.clear();
    thumbnailRequests.clear();
}

void ShopPanel::RefreshShop() {
    view.shopScroller->Refresh();
}

// Chooses only what an empty list would say; whether the list is empty is not decided here.
void ShopPanel::ShowConnectionState() {
    const bool isOnline = services.backend.client.IsLoggedIn();
    if (view.emptyOffers) view.emptyOffers->SetActive(isOnline);
    if (view.emptyOffline) view.emptyOffline->SetActive(!isOnline);
}

void ShopPanel::ShowAdminButton() {
    if (view.adminRefreshButton) view.adminRefreshButton->Object().SetActive(services.stores.session.IsAdmin());
}

/// Every cosmetic is unlocked, and those of one gender are put on: the gender that the player wears when the offer
/// has some for it, since an offer for both genders must not change it, else the first one's. Of several in one
/// category the first listed is worn.
void ShopPanel::UnlockCosmetics(std::span<const ShopItemCosmetic> cosmetics) {
    // Also guards the call of front() below, which needs at least one element.
    if (cosmetics.empty()) return;
    CosmeticInventoriesSO& inventories = services.stores.inventories;
    CharacterSelectionSO& selection = services.stores.characterSelection;
    const Gender worn = selection.PreviewGender();
    const bool fitsWorn =
        std::ranges::any_of(cosmetics, [worn](const auto& cosmetic) { return cosmetic.Gender == worn; });
    const Gender gender = fitsWorn ? worn : cosmetics.front().Gender;
    // Unlocking precedes the wearing, because ApplyPreviewSelection is given these inventories.
    for (auto cosmetic = cosmetics.rbegin(); cosmetic != cosmetics.rend(); ++cosmetic) {
        inventories.Unlock(cosmetic->Gender, cosmetic->CharacterCategory, cosmetic->Index);
    }
    // SelectPreviewCosmeticItem takes no gender, so the preview must be switched to the chosen one
    // before any item is selected.
    selection.SelectPreviewGender(gender);
    // Backwards, so that the first listed is selected last and stays. If hats 7 and 3 are listed
    // in that order, 3 is selected first and then replaced by 7.
    for (auto cosmetic = cosmetics.rbegin(); cosmetic != cosmetics.rend(); ++cosmetic) {
        if (cosmetic->Gender == gender)
            selection.SelectPreviewCosmeticItem(cosmetic->CharacterCategory, cosmetic->Index);
    }
    selection.ApplyPreviewSelection(inventories, services.catalog);
    if (AudioManager::singleton) AudioManager::singleton->Play("Reward");
}

bool ShopPanel::AreCosmeticsUnlocked(std::span<const ShopItemCosmetic> cosmetics) const {
    return services.stores.inventories.AreAllUnlocked(cosmetics);
}

void ShopPanel::ShowRewardedAd(const std::string& placementName, std::function<void()> onRewardEarned,
                               std::function<void()> onAdClosed, std::function<void(const std::string&)> onAdFailed) {
    if (GoogleAdMobController* ads = GoogleAdMobController::Singleton()) {
        ads->ShowRewardedAdWithCallbacks(placementName, std::move(onRewardEarned), std::move(onAdClosed),
                                         std::move(onAdFailed));
    } else if (onAdFailed) {
        // The caller hears of the failure before this method returns, and neither of the other two
        // callbacks is called.
        onAdFailed("Ad service unavailable.");
    }
}

void ShopPanel::NotifyItemExpired() {
    // Several cells can report an expiry close together; the flag folds their reports into one
    // refresh.
    if (isExpirationRefreshQueued || !IsActiveAndEnabled()) return;
    std::ignore = StartRoutine(RefreshAfterExpiry());
}

Routine ShopPanel::RefreshAfterExpiry() {
    isExpirationRefreshQueued = true;
    // Leaves the cell's own call before the list is refreshed. The flag then stays up for another
    // second, so that offers reported as expired in the meantime do not set off a chain of
    // refreshes.
    co_await Wait::NextFrame();
    if (IsActiveAndEnabled() && view.shopScroller) RefreshShop();
    co_await Wait::RealSeconds(1);
    isExpirationRefreshQueued = false;
}

void ShopPanel::OpenLink(const std::string& url) {
    if (services.openUrl) services.openUrl(url);
}

// Looks first in the cache, then among the running downloads, and only then starts a new one.
// Cells that show the same picture at the same time thus share one request.
Task<std::shared_ptr<Texture>> ShopPanel::GetThumbnailAsync(std::string imageUrl) {
    if (Unicode::IsBlank(imageUrl)) return Ready(nullptr);
    if (const auto cached = thumbnailCache.find(imageUrl); cached != thumbnailCache.end() && cached->second) {
        return Ready(cached->second);
    }
    if (const auto running = thumbnailRequests.find(imageUrl); running != thumbnailRequests.end()) {
        return running->second;
    }
    Task<std::shared_ptr<Texture>> download = DownloadThumbnailAsync(imageUrl);
    // A download that has already ended has also done its erase, so an entry made now would never
    // be removed.
    if (download.IsRunning()) thumbnailRequests.emplace(imageUrl, download);
    return download;
}

/// The picture comes through the same client as the server's answers: only http and https, no more bytes than a
/// cover, and the server's own certificate. It is decoded only when no larger than the thumbnails the shop shows.
Task<std::shared_ptr<Texture>> ShopPanel::DownloadThumbnailAsync(std::string url) {
    const auto self = shared_from_this();
    // Keeps the task running until GetThumbnailAsync has entered it among the requests, so that
    // the erase below finds it.
    co_await Wait::NextFrame();
    std::shared_ptr<Texture> texture;
    const ImageFetchResult result = co_await services.backend.client.FetchImageDirectAsync(url);
    if (result.Status == ImageFetchStatus::Success) {
        texture = co_await WebPImageLoader::DecodeAsync(result.Bytes,
                                                        VelmoraShared::Validation::PictureLimits::ShopThumbnail);
    } else {
        Log::Warning("Shop thumbnail download failed: {}", url);
    }
    // The panel may have been destroyed during the waits, and its maps are then left alone.
    if (!Exists()) co_return nullptr;
    // The request goes whether or not it succeeded, but only a texture is cached. A failed picture
    // is therefore tried again when a cell next asks for it.
    thumbnailRequests.erase(url);
    if (texture) thumbnailCache[url] = texture;
    co_return texture;
}

// Shows whatever count it is given, zero included, so whether there is anything to announce is the
// caller's decision.
void ShopPanel::ShowNotifications(int notificationCount) {
    if (!view.notificationObject || !view.notificationText) return;
    view.notificationText->SetText(std::to_string(notificationCount));
    SceneObject& badge = *view.notificationObject;
    SceneObject& text = view.notificationText->Object();
    SceneObject* button = badge.Parent();
    badge.SetActive(true);

    auto& group = badge.GetOrAdd<CanvasGroup>();
    // Running tweens are cancelled before the start values are set, or they would go on writing
    // over them when the count changes while the badge is up.
    Tween::Cancel(badge);
    badge.SetLocalScale({0.45f, 0.45f, 1});
    group.alpha = 0;
    Tween::Value(badge, 0.0f, 1.0f, 0.2f, [&group](float alpha) { group.alpha = alpha; }, {.ease = Ease::OutQuad});
    // The endless pulse starts only when the pop has ended, so that two tweens never set the
    // badge's scale at once.
    Tween::Scale(badge, Vector3(1), 0.22f,
                 {.ease = Ease::OutBack, .onComplete = [&badge] {
                      Tween::Scale(badge, {1.08f, 1.08f, 1}, 0.9f,
                                   {.ease = Ease::InOutSine, .delay = 0.08f, .loop = TweenLoop::PingPong});
                  }});
    Tween::Cancel(text);
    text.SetLocalScale({0.8f, 0.8f, 1});
    Tween::Scale(text, Vector3(1), 0.16f,
                 {.ease = Ease::OutBack, .onComplete = [&text] {
                      Tween::Scale(text, {1.05f, 1.05f, 1}, 0.55f,
                                   {.ease = Ease::InOutSine, .delay = 0.04f, .loop = TweenLoop::PingPong});
                  }});
    if (!button) return;
    Tween::Cancel(*button);
    // A cancelled swing or pulse can leave the button tilted or enlarged, so both are put back to
    // neutral first.
    button->SetLocalScale(Vector3(1));
    button->SetLocalRotation(Quaternion(1, 0, 0, 0));
    Tween::Scale(*button, {1.03f, 1.03f, 1}, 1.25f,
                 {.ease = Ease::InOutSine, .delay = 0.35f, .loop = TweenLoop::PingPong});
    // The three pieces meet at 4 and -4 degrees, so the turn has no jump: t = 0.135 gives 2, 0.485
    // gives 0, 0.85 gives -2 and 1 ends at 0.
    Tween::Progress(*button, 0.33f,
                    [button](float t) {
                        // Out to 4 degrees, over to -4 and back, as one swing of a third of a second.
                        const float degrees = t < 0.27f  ? 4 * t / 0.27f
                                              : t < 0.7f ? 4 - 8 * (t - 0.27f) / 0.43f
                                                         : -4 + 4 * (t - 0.7f) / 0.3f;
                        button->SetLocalRotation(Math::Euler(0, 0, degrees));
                    },
                    {.delay = 0.15f});
}

void ShopPanel::HideNotifications() {
    if (!view.notificationObject) return;
    SceneObject& badge = *view.notificationObject;
    Tween::Cancel(badge);
    if (view.notificationText) {
        Tween::Cancel(view.notificationText->Object());
        view.notificationText->Object().SetLocalScale(Vector3(1));
    }
    if (SceneObject* button = badge.Parent()) {
        Tween::Cancel(*button);
        button->SetLocalScale(Vector3(1));
        button->SetLocalRotation(Quaternion(1, 0, 0, 0));
    }
    badge.SetLocalScale(Vector3(1));
    badge.GetOrAdd<CanvasGroup>().alpha = 1;
    // Scale and rotation are reset in any case, but the opening time is recorded only when a badge
    // was actually showing.
    if (!badge.IsActive()) return;
    badge.SetActive(false);
    RecordOpeningTime();
}

Task<> ShopPanel::RecordOpeningTime() {
    const auto self = shared_from_this();
    const auto serverTime = co_await services.backend.time.GetServerUnixTimeAsync();
    // Without the server's time the stored value stays as it was; the device's clock is not used
    // instead.
    if (!serverTime) co_return;
    services.preferences.SetString(BackendClient::LastShopOpenTimeKey, std::to_string(*serverTime));
}

Task<> ShopPanel::OnAdminRefreshButtonClicked() {
    const auto self = shared_from_this();
    // Hidden while the request runs, so that it cannot be pressed twice. ShowAdminButton brings it
    // back after success and failure alike, provided the session is still an admin's.
    if (view.adminRefreshButton) view.adminRefreshButton->Object().SetActive(false);
    const bool refreshed = co_await services.backend.client.RefreshShopCache();
    if (!Exists()) co_return;
    if (refreshed) RefreshShop();
    ShowAdminButton();
}
