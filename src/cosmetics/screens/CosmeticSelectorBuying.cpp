// Buying the previewed item, saving the look, and the counts that pay for it.
#include "cosmetics/screens/CosmeticPriceLabel.h"
#include "cosmetics/screens/CosmeticSelector.h"
#include "cosmetics/screens/WardrobeMotion.h"
#include "engine/objects/Tween.h"

// Shows the price button while an item is previewed that the inventory does not accept yet, and
// shrinks it away in every other case, the gender tab included. It uses the same ownership test as
// BuySelectedItem, so the two have to change together.
void CosmeticSelector::UpdateBuyButton() {
    if (!view.buyButton) return;
    SceneObject& button = view.buyButton->Object();
    const Gender gender = stores.characterSelectionSO.PreviewGender();
    if (!isGenderSelected && currentSelectedItem &&
        !stores.cosmeticInventoriesSO.IsValidSelection(gender, selectedCategory, *currentSelectedItem)) {
        const auto text = CosmeticPriceLabel::Format(currentSelectedItem->price, currentSelectedItem->priceType);
        if (text) view.buyText->SetText(*text);
        // Drops a shrink still under way, whose onComplete would switch the button off again after
        // it has come back. A cancelled movement leaves the button where it was, so x goes back to
        // buyRestX before it grows.
        Tween::Cancel(button);
        view.buyButton->Rect().anchoredPosition.x = buyRestX;
        button.SetActive(true);
        button.SetLocalScale(Vector3(0));
        Tween::Scale(button, Vector3(1), 0.3f, {.ease = Ease::OutBack});
        return;
    }
    if (!button.IsActive()) return;
    Tween::Cancel(button);
    view.buyButton->Rect().anchoredPosition.x = buyRestX;
    Tween::Scale(button, Vector3(0), 0.2f,
                 {.ease = Ease::InBack, .onComplete = [&button] { button.SetActive(false); }});
}

void CosmeticSelector::BuySelectedItem() {
    const Gender gender = stores.characterSelectionSO.PreviewGender();
    // Ownership is tested again here rather than trusting that the button is hidden: it can still
    // be on screen while it shrinks, and a second click must not pay twice.
    if (isGenderSelected || !currentSelectedItem ||
        stores.cosmeticInventoriesSO.IsValidSelection(gender, selectedCategory, *currentSelectedItem)) {
        return;
    }
    if (!stores.moneyDataSO.CanBuy(*currentSelectedItem)) {
        if (!view.buyButton) return;
        WardrobeMotion::RefusedShake(view.buyButton->Rect(), buyRestX);
        return;
    }
    // Read before the purchase, so that the unlock does not depend on currentSelectedItem staying
    // the same while Buy runs.
    const int index = currentSelectedItem->index;
    stores.moneyDataSO.Buy(*currentSelectedItem);
    stores.cosmeticInventoriesSO.Unlock(gender, selectedCategory, index);
}

void CosmeticSelector::ApplyPreviewSelection() {
    stores.characterSelectionSO.ApplyPreviewSelection(stores.cosmeticInventoriesSO, stores.characterDefinitionsSO);
}

void CosmeticSelector::UpdateMoneyText() {
    if (!view.moneyText) return;
    const MoneyData& money = stores.moneyDataSO.MoneyData();
    view.moneyText->SetText(fmt::format("{}\n\n{}\n\n{}",
                                        *CosmeticPriceLabel::Format(money.moneyAmount, PriceType::Money),
                                        *CosmeticPriceLabel::Format(money.sticksCount, PriceType::Sticks),
                                        *CosmeticPriceLabel::Format(money.regrabsCount, PriceType::Regrabs)));
}
