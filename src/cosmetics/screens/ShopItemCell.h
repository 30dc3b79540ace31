#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "backend/dto/ShopRecords.h"
#include "core/tasks/Task.h"
#include "engine/render/gl/Texture.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"

class UiImage;

/// What a shop cell asks of its screen.
class IShopItemCellContext {
public:
    virtual ~IShopItemCellContext() = default;
    virtual void UnlockCosmetics(std::span<const ShopItemCosmetic> cosmetics) = 0;
    virtual bool AreCosmeticsUnlocked(std::span<const ShopItemCosmetic> cosmetics) const = 0;
    virtual void ShowRewardedAd(const std::string& placementName, std::function<void()> onRewardEarned,
                                std::function<void()> onAdClosed,
                                std::function<void(const std::string&)> onAdFailed) = 0;
    virtual void NotifyItemExpired() = 0;
    /// Null when there is none.
    virtual Task<std::shared_ptr<Texture>> GetThumbnailAsync(std::string imageUrl) = 0;
    /// In the player's browser; only web addresses.
    virtual void OpenLink(const std::string& url) = 0;
};

/// The shop's list holds the loaded offers themselves, so that what a cell learns of one outlasts the cell.
using ShopOffer = std::shared_ptr<ShopItem>;

/// One offer: a picture, a title and a subtitle, a countdown to its end and one button, which grants its cosmetics
/// after a rewarded card, opens its link, or grants them for free.
class ShopItemCell final : public Component {
public:
    static constexpr std::string_view UnlockedTextKey = "shop.unlocked";
    static constexpr std::string_view UnavailableTextKey = "shop.unavailable";

    struct View {
        Label* titleText;
        Label* subtitleText;
        Button* actionButton;
        Label* actionButtonText;
        SceneObject* countdown;  ///< What shows the countdown; may be null.
        Label* countdownText;
        UiImage* thumbnailImage;
    };

    explicit ShopItemCell(const View& view) : view(view) {}

    void ConfigureCell(const ShopOffer& shopItem, IShopItemCellContext& cellContext);

    /// "05:07:09", or with whole days "1:02:03:04".
    static std::string FormatTimeRemaining(std::chrono::milliseconds remaining);
    /// The part of the texture that fills the rectangle undistorted, cutting equal bands off both sides. From (0, 0.25)
    /// to (1, 0.75) is the middle half of the height.
    static UiRect GetCoverUvRect(const Vector2& imageSize, const Vector2& textureSize);
    /// The unlock type that the offer's fields make, empty for none, and whether the offer is complete for it.
    static std::string UnlockTypeOf(const ShopItem& item);
    static bool IsValidConfiguration(const ShopItem& item);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void ConfigureActionButton();
    void ShowUnlockedState();
    void ShowUnavailableState();
    void ShowButton(const std::string& text, bool interactable);
    void OnRewardedClicked();
    void OnLinkOrFreeClicked();
    bool StillShows(const ShopOffer& offer, int version) const;
    void UpdateCountdown();
    Task<> ConfigureThumbnail(int version);

    View view;
    IShopItemCellContext* context = nullptr;
    ShopOffer item;
    Color defaultButtonColor;
    std::optional<Color> defaultButtonTopColor;
    int bindingVersion = 0;
    bool expirationReported = false;
};
