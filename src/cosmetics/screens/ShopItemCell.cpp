/*
 * Shows one shop offer at a time in a cell that can be bound again and again. ConfigureCell wipes
 * what the previous offer left, chooses the state of the action button, starts loading the
 * thumbnail and fades the cell in; Update then runs the countdown and reports the expiry once.
 * Adverts and thumbnails finish later, when the cell may show something else or be gone. Each
 * binding and each disabling therefore raises bindingVersion, and late results touch the cell only
 * if the version they started with still holds.
 */
#include "cosmetics/screens/ShopItemCell.h"

#include "backend/dto/AccountRecords.h"
#include "core/Unicode.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"

namespace {

namespace UnlockType = VelmoraShared::DTOs::ShopItemUnlockType;

bool HasCosmetics(const ShopItem& item) {
    return !item.ShopItemCosmetics.empty();
}

bool HasLink(const ShopItem& item) {
    return !item.ButtonRedirectLink.empty();
}

// The caller must have checked that ExpirationUtc is set. The result is negative once the offer
// has expired.
std::chrono::milliseconds RemainingOf(const ShopItem& item) {
    const int64_t end =
        std::chrono::duration_cast<std::chrono::milliseconds>(item.ExpirationUtc->time_since_epoch()).count();
    return std::chrono::milliseconds(end - Time::UtcMillis());
}

}  // namespace

// Time that has run out reads as zero. The days appear only when there are any: 90061 seconds give
// 1:01:01:01, and 3661 seconds give 01:01:01.
std::string ShopItemCell::FormatTimeRemaining(std::chrono::milliseconds remaining) {
    using namespace std::chrono;
    const auto total = duration_cast<seconds>(std::max(remaining, milliseconds::zero())).count();
    const auto days = total / 86400;
    const auto hours = total / 3600 % 24;
    const auto minutes = total / 60 % 60;
    const auto secs = total % 60;
    if (days <= 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{}:{:02}:{:02}:{:02}", days, hours, minutes, secs);
}

// Finds the centred part of the texture that fills the image without distortion, cutting off what
// is too much. A 200 by 100 image with a square texture has a = 2 and t = 1, so it shows the full
// width and the height from 0.25 to 0.75. A texture wider than the image loses its sides in the
// same way.
UiRect ShopItemCell::GetCoverUvRect(const Vector2& imageSize, const Vector2& textureSize) {
    // Without a usable height there is no ratio to divide by, so the whole texture is used.
    if (imageSize.y <= 0 || textureSize.y < 1) return {{0, 0}, {1, 1}};
    const float a = imageSize.x / imageSize.y;
    const float t = textureSize.x / textureSize.y;
    if (a > t) return {{0, (1 - t / a) / 2}, {1, (1 + t / a) / 2}};
    return {{(1 - a / t) / 2, 0}, {(1 + a / t) / 2, 1}};
}

// An explicit type wins. Otherwise a link counts before cosmetics, so an offer with both is a link
// offer, and one with neither gets an empty type that IsValidConfiguration rejects.
std::string ShopItemCell::UnlockTypeOf(const ShopItem& item) {
    if (!item.UnlockType.empty()) return item.UnlockType;
    if (HasLink(item)) return std::string(UnlockType::RedirectLink);
    if (HasCosmetics(item)) return std::string(UnlockType::Free);
    return {};
}

// An advert or free offer needs cosmetics and must not carry a link, whereas a link offer may also
// bring cosmetics. Any other type is invalid.
bool ShopItemCell::IsValidConfiguration(const ShopItem& item) {
    const std::string type = UnlockTypeOf(item);
    if (type == UnlockType::RewardedAd) return HasCosmetics(item) && !item.AdPlacement.empty() && !HasLink(item);
    if (type == UnlockType::RedirectLink) return HasLink(item);
    if (type == UnlockType::Free) return HasCosmetics(item) && !HasLink(item);
    return false;
}

void ShopItemCell::Awake() {
    if (!view.actionButton->face) return;
    // Kept because ShowButton paints an offer's own colour over them, and ConfigureCell needs them
    // for the next offer.
    defaultButtonColor = view.actionButton->face->color;
    defaultButtonTopColor = view.actionButton->face->topColor;
}

void ShopItemCell::OnDisable() {
    // Makes adverts and thumbnails that are still under way leave this cell alone when they
    // finish.
    ++bindingVersion;
}

void ShopItemCell::ConfigureCell(const ShopOffer& shopItem, IShopItemCellContext& cellContext) {
    item = shopItem;
    context = &cellContext;
    ++bindingVersion;
    expirationReported = false;
    view.titleText->SetText(item->Title);
    view.subtitleText->SetText(item->SubTitle);

    Button& button = *view.actionButton;
    // Handlers from earlier bindings would otherwise pile up, and one click would run them all.
    button.clicked.Clear();
    button.Object().SetActive(false);
    button.SetInteractable(true);
    if (button.face) {
        button.face->color = defaultButtonColor;
        button.face->topColor = defaultButtonTopColor;
    }
    view.actionButtonText->SetText("");

    if (view.countdown) {
        view.countdown->SetActive(item->ExpirationUtc.has_value());
        if (item->ExpirationUtc) view.countdownText->SetText(FormatTimeRemaining(RemainingOf(*item)));
    }
    ConfigureActionButton();
    ConfigureThumbnail(bindingVersion);

    auto& group = Object().GetOrAdd<CanvasGroup>();
    // Stops the fade of an earlier binding, which would write to the same alpha as the new one.
    Tween::Cancel(Object());
    group.alpha = 0;
    Tween::Value(Object(), 0.0f, 1.0f, 0.25f, [&group](float alpha) { group.alpha = alpha; });
}

void ShopItemCell::ConfigureActionButton() {
    if (!IsValidConfiguration(*item)) {
        ShowUnavailableState();
        Log::Error("Shop item has an invalid unlock configuration: {}", item->Id);
        return;
    }
    const std::string type = UnlockTypeOf(*item);
    // Link offers are left out, so their button goes on working after their cosmetics are owned.
    if (type != UnlockType::RedirectLink && HasCosmetics(*item) &&
        context->AreCosmeticsUnlocked(item->ShopItemCosmetics)) {
        ShowUnlockedState();
        return;
    }
    // An offer without a button text keeps its button hidden, as ConfigureCell left it.
    if (item->ButtonText.empty()) return;
    ShowButton(item->ButtonText, true);
    if (type == UnlockType::RewardedAd) {
        view.actionButton->clicked.Subscribe([this] { OnRewardedClicked(); });
    } else {
        view.actionButton->clicked.Subscribe([this] { OnLinkOrFreeClicked(); });
    }
}

void ShopItemCell::ShowButton(const std::string& text, bool interactable) {
    Button& button = *view.actionButton;
    button.Object().SetActive(true);
    button.SetInteractable(interactable);
    view.actionButtonText->SetText(text);
    if (item->ButtonColor && button.face) {
        button.face->color = item->ButtonColor->ToColor();
        // Without this the default top colour would stay on the face beside the offer's own
        // colour.
        button.face->topColor.reset();
    }
}

void ShopItemCell::ShowUnlockedState() {
    view.actionButton->clicked.Clear();
    ShowButton(Localization::Text(UnlockedTextKey), false);
}

void ShopItemCell::ShowUnavailableState() {
    ShowButton(Localization::Text(UnavailableTextKey), false);
}

// Comparing the offer is not enough, since the same one can be bound again after a reset; the
// version tells those bindings apart.
bool ShopItemCell::StillShows(const ShopOffer& offer, int version) const {
    return Exists() && item == offer && bindingVersion == version;
}

void ShopItemCell::OnRewardedClicked() {
    const ShopOffer offer = item;
    const int version = bindingVersion;
    IShopItemCellContext* shownBy = context;
    // Blocks a second click while the advert is open. The callbacks below give the button back if
    // nothing was unlocked.
    view.actionButton->SetInteractable(false);
    if (!shownBy) return;
    const auto self = std::static_pointer_cast<ShopItemCell>(shared_from_this());
    // The callbacks hold the cell weakly, so a running advert does not keep it alive, but they
    // hold the offer itself. The reward is thus granted even if the cell has moved on, and just
    // the change to the button depends on StillShows.
    std::weak_ptr<ShopItemCell> cell = self;
    shownBy->ShowRewardedAd(
        offer->AdPlacement,
        [cell, offer, version, shownBy] {
            if (HasCosmetics(*offer)) {
                shownBy->UnlockCosmetics(offer->ShopItemCosmetics);
                offer->HasUnlockedCosmetics = true;
            }
            if (auto shown = cell.lock(); shown && shown->StillShows(offer, version)) shown->ShowUnlockedState();
        },
        [cell, offer, version, shownBy] {
            auto shown = cell.lock();
            if (!shown || !shown->StillShows(offer, version)) return;
            // Leaves the button off if the reward has already been given, so that it does not undo
            // the unlocked state.
            if (!offer->HasUnlockedCosmetics && !shownBy->AreCosmeticsUnlocked(offer->ShopItemCosmetics)) {
                shown->view.actionButton->SetInteractable(true);
            }
        },
        [cell, offer, version](const std::string&) {
            if (auto shown = cell.lock(); shown && shown->StillShows(offer, version)) {
                shown->view.actionButton->SetInteractable(true);
            }
        });
}

void ShopItemCell::OnLinkOrFreeClicked() {
    const bool hasLink = HasLink(*item);
    if (hasLink && context) context->OpenLink(item->ButtonRedirectLink);
    // The link opens on each click, but the cosmetics are given once: the flag is set on the offer
    // and ends later clicks here.
    if (!HasCosmetics(*item) || item->HasUnlockedCosmetics) return;
    if (context) context->UnlockCosmetics(item->ShopItemCosmetics);
    item->HasUnlockedCosmetics = true;
    if (!hasLink) ShowUnlockedState();
}

void ShopItemCell::Update() {
    // expirationReported keeps the context from being notified again in every frame after the
    // expiry; the next ConfigureCell clears it.
    if (!item || !item->ExpirationUtc || expirationReported) return;
    const auto remaining = RemainingOf(*item);
    if (remaining <= std::chrono::milliseconds::zero()) {
        expirationReported = true;
        if (context) context->NotifyItemExpired();
        return;
    }
    if (view.countdown) view.countdownText->SetText(FormatTimeRemaining(remaining));
}

Task<> ShopItemCell::ConfigureThumbnail(int version) {
    UiImage& image = *view.thumbnailImage;
    // Hides the previous offer's picture at once. It stays hidden if the new one is blank, fails
    // to load or arrives too late.
    image.texture = nullptr;
    image.SetEnabled(false);
    if (!item || Unicode::IsBlank(item->Thumbnail) || !context) co_return;
    const std::string url = item->Thumbnail;
    // Held across the wait, so that the members read after it still exist. Exists() is checked
    // separately then.
    const auto self = shared_from_this();
    std::shared_ptr<Texture> texture;
    try {
        texture = co_await context->GetThumbnailAsync(url);
    } catch (const std::exception& error) {
        Log::Warning("Shop thumbnail failed: {}", error.what());
        co_return;
    }
    // Everything may have changed during the wait, so the cell, its binding and the address are
    // checked again before the texture is shown.
    if (!Exists() || bindingVersion != version || !item || item->Thumbnail != url || !texture) co_return;
    image.texture = texture;
    image.uvRect = GetCoverUvRect(image.Rect().Size(), Vector2(texture->Size()));
    image.SetEnabled(true);
}
