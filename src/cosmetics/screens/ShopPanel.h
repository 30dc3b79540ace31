#pragma once

#include <map>
#include <optional>

#include "backend/BackendServices.h"
#include "cosmetics/screens/ShopItemCell.h"
#include "menu/lists/ReusableListScroller.h"
#include "menu/lists/SerialPageFetch.h"

/// The shop's feed, page by page, of the offers that still run and grant looks of the catalogue.
class ShopItemsDataSource final : public IListDataSource<ShopOffer> {
public:
    static constexpr int PageSize = 20;

    ShopItemsDataSource(BackendServices& backend, const CharacterDefinitionsSO& catalog)
        : backend(backend), catalog(catalog) {}

    bool HasMoreData() const override { return hasMoreData; }
    bool IsLoading() const override { return fetch.IsLoading(); }
    Task<Page> LoadInitialData() override;
    Task<Page> LoadMoreData() override;

    /// Device milliseconds of the last first page that came back.
    std::optional<int64_t> LastInitialLoadUtc() const { return lastInitialLoadUtc; }

private:
    Task<Page> FetchPage();

    BackendServices& backend;
    const CharacterDefinitionsSO& catalog;
    SerialPageFetch<ShopOffer> fetch;
    std::string cursor;
    bool hasMoreData = true;
    std::optional<int64_t> lastInitialLoadUtc;
};

using ReusableShopScroller = ContextListScroller<ShopOffer, ShopItemCell, IShopItemCellContext>;

/// The shop screen: the offers of the server, with their pictures, and the badge on the shop button that counts the
/// new ones.
class ShopPanel final : public Component, public IShopItemCellContext {
public:
    static constexpr std::chrono::minutes FetchMinInterval{5};

    struct View {
        ReusableShopScroller* shopScroller;
        SceneObject* notificationObject;  ///< The badge; its parent is the shop button.
        Label* notificationText;
        Button* adminRefreshButton;
        SceneObject* emptyOffers = nullptr;   ///< What an empty list says while the account is online,
        SceneObject* emptyOffline = nullptr;  ///< and what it says until then.
    };

    struct Services {
        BackendServices& backend;
        PlayerStores& stores;
        const CharacterDefinitionsSO& catalog;
        Preferences& preferences;
        std::function<void(const std::string&)> openUrl;
    };

    ShopPanel(Services services, View view);

    void ShowNotifications(int notificationCount);
    Task<> OnAdminRefreshButtonClicked();
    void RefreshShop();

    void UnlockCosmetics(std::span<const ShopItemCosmetic> cosmetics) override;
    bool AreCosmeticsUnlocked(std::span<const ShopItemCosmetic> cosmetics) const override;
    void ShowRewardedAd(const std::string& placementName, std::function<void()> onRewardEarned,
                        std::function<void()> onAdClosed, std::function<void(const std::string&)> onAdFailed) override;
    void NotifyItemExpired() override;
    Task<std::shared_ptr<Texture>> GetThumbnailAsync(std::string imageUrl) override;
    void OpenLink(const std::string& url) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Task<std::shared_ptr<Texture>> DownloadThumbnailAsync(std::string url);
    Routine RefreshAfterExpiry();
    void HideNotifications();
    Task<> RecordOpeningTime();
    void ShowAdminButton();
    void ShowConnectionState();

    Services services;
    View view;
    std::map<std::string, std::shared_ptr<Texture>> thumbnailCache;
    std::map<std::string, Task<std::shared_ptr<Texture>>> thumbnailRequests;
    std::shared_ptr<ShopItemsDataSource> dataSource;
    bool isExpirationRefreshQueued = false;
    /// The offers came in another language or before the sign-in; the next opening fetches them again.
    bool isStale = false;
};
