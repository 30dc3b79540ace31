/*
 * Runs the wardrobe's tabs and its grid of items. A click changes the preview in
 * CharacterSelectionSO, and the store's events then update the tab icons and the buy button. The
 * grid is one pool of buttons that genders and items share, so a slot's look and click handler are
 * set anew on every load. Awake builds the tabs once, while OnEnable subscribes to the stores and
 * catches up with them. The flags isGenderSelected and isAttributeSelected tell which state the
 * screen is in, and have to be set before LoadCosmetics or the tints rely on them.
 */
#include "cosmetics/screens/CosmeticSelector.h"

#include "cosmetics/screens/WardrobeButtonParts.h"
#include "cosmetics/screens/WardrobeMotion.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Tween.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/UiImage.h"

using WardrobeButtonParts::GlyphOf;
using WardrobeButtonParts::IconOf;
using WardrobeButtonParts::LockOf;
using WardrobeButtonParts::SetGlyph;
using WardrobeButtonParts::Tint;

namespace {

constexpr Gender AllGenders[] = {Gender::MALE, Gender::FEMALE};

}  // namespace

CosmeticSelector::CosmeticSelector(Stores stores, WardrobeView view) : stores(stores), view(std::move(view)) {}

// Follows the previewed gender, so the result can differ after SelectPreviewGender.
const CharacterDefinitionSO& CosmeticSelector::Definition() const {
    return stores.characterDefinitionsSO.GetDefinitionOrFallback(stores.characterSelectionSO.PreviewGender());
}

void CosmeticSelector::Awake() {
    genderButton = &view.makeButton(*view.categoryParent);
    genderButton->Object().name = "Gender";
    LockOf(*genderButton).SetActive(false);
    genderButton->clicked.Subscribe(*this, [this] { SelectGenderCategory(); });
    // The male definition supplies the tabs for both genders, so a category gets a tab when it is
    // listed there.
    const CharacterDefinitionSO& male = stores.characterDefinitionsSO.GetDefinitionOrFallback(Gender::MALE);
    for (const CategoryDefinitionSO& definition : male.categories) {
        Button& tab = view.makeButton(*view.categoryParent);
        tab.Object().name = fmt::format("Category {}", static_cast<int>(definition.Category));
        categoryButtons[definition.Category] = &tab;
        // The category is copied into the handler, because the loop's reference is gone by the
        // time of a click.
        tab.clicked.Subscribe(*this, [this, category = definition.Category] { SelectCategory(category); });
    }
    // The resting colour is read from a button that has not been tinted yet, so this has to come
    // before SelectGenderCategory lights the tab.
    disabledImageColor = genderButton->face->color;
    // The resting places are noted before a slide moves the panels. Read in mid-slide, they would
    // make the panels settle in the wrong spot.
    if (view.moneyPanel) moneyRestX = view.moneyPanel->anchoredPosition.x;
    if (view.tabsPanel) tabsRestX = view.tabsPanel->anchoredPosition.x;
    if (view.gridPanel) gridRestX = view.gridPanel->anchoredPosition.x;
    if (view.buyButton) buyRestX = view.buyButton->Rect().anchoredPosition.x;
    SelectGenderCategory();
}

void CosmeticSelector::OnEnable() {
    // Holds the subscriptions made below. OnDisable drops it, so a closed wardrobe does not react
    // to the stores, and reopening does not subscribe twice.
    whileEnabled = std::make_unique<Lifetime>();
    CharacterSelectionSO& selection = stores.characterSelectionSO;
    // A tab's icon and lock depend on the gender, so a change of gender refreshes them all.
    selection.OnPreviewGenderChanged.Subscribe(*whileEnabled, [this] { RefreshSelectionIcons(); });
    selection.OnPreviewCategoryChanged.Subscribe(*whileEnabled, [this](CharacterCategory category) {
        RefreshCategoryIcons(stores.characterSelectionSO.PreviewGender(), category);
        UpdateBuyButton();
    });
    stores.cosmeticInventoriesSO.OnCosmeticInventoriesChanged.Subscribe(*whileEnabled, [this] {
        if (!isGenderSelected) RefreshCategoryIcons(stores.characterSelectionSO.PreviewGender(), selectedCategory);
    });
    // A change in what is owned rebuilds the grid, so that locks and hidden items are judged
    // again. This also leaves an open attribute editor.
    stores.cosmeticInventoriesSO.OnCosmeticInventoriesChanged.Subscribe(*whileEnabled, [this] { LoadCosmetics(); });
    Localization::LanguageChanged().Subscribe(*whileEnabled, [this] {
        UpdateBuyButton();
        UpdateMoneyText();
    });
    stores.moneyDataSO.OnMoneyChanged.Subscribe(*whileEnabled, [this] { UpdateMoneyText(); });
    if (view.colorPickerController) {
        view.colorPickerController->onColorChanged.Subscribe(
            *whileEnabled, [this](std::optional<SerializableColor> color) { OnColorPickerChanged(color); });
    }
    if (view.gradientSlider) {
        view.gradientSlider->onColorChanged.Subscribe(
            *whileEnabled, [this](std::optional<SerializableColor> color) { ApplyPreviewColor(color); });
    }
    // Changes made while the screen was closed reached no handler, so everything is read from the
    // stores again.
    RefreshSelectionIcons();
    LoadCosmetics();
    UpdateBuyButton();
    UpdateMoneyText();
    SlideIn();
}

void CosmeticSelector::SlideIn() {
    // A screen's width in the canvas's units, so that the parts come in from beyond its edges at any size.
    const Canvas* canvas = view.screen ? view.screen->GetInParents<Canvas>() : nullptr;
    // For example, 1920 pixels at 1.5 pixels per unit are 1280 units. Without a canvas, a pixel
    // counts as a unit.
    const float width = static_cast<float>(Screen::Current().width) / (canvas ? canvas->PixelsPerUnit() : 1);
    if (view.moneyPanel) WardrobeMotion::SlideIn(*view.moneyPanel, moneyRestX, -width, SlideInSeconds);
    if (view.tabsPanel) WardrobeMotion::SlideIn(*view.tabsPanel, tabsRestX, width, SlideInSeconds);
    if (view.gridPanel) WardrobeMotion::SlideIn(*view.gridPanel, gridRestX, width, SlideInSeconds);
}

void CosmeticSelector::OnDisable() {
    whileEnabled.reset();
    if (view.buyButton) Tween::Cancel(view.buyButton->Object());
    // Grid buttons may stop in mid-entrance, since OnEnable loads the grid again and restarts it.
    // Attribute buttons are settled instead, so that none is left half shrunk.
    for (Button* button : cosmeticButtons) Tween::Cancel(button->Object());
    SettleAttributeButtons();
}

// Gives null for -1, which stands for no selection, for an index beyond the pool and for a slot
// that the present grid does not use.
Button* CosmeticSelector::ActivePooled(int index) const {
    if (index < 0 || index >= static_cast<int>(cosmeticButtons.size())) return nullptr;
    Button* button = cosmeticButtons[index];
    return button->Object().IsActive() ? button : nullptr;
}

void CosmeticSelector::SelectGenderCategory() {
    if (isGenderSelected) return;
    if (Button* open = categoryButtons[selectedCategory]) Tint(*open, disabledImageColor);
    // Set before LoadCosmetics, which chooses between genders and items by this flag.
    isGenderSelected = true;
    selectedCosmeticIndex = -1;
    Tint(*genderButton, selectedImageColor);
    WardrobeMotion::Pulse(genderButton->Object());
    LoadCosmetics();
    ClearAttributeButtons();
    HideEditors();
}

void CosmeticSelector::SelectCategory(CharacterCategory category) {
    const bool reselection = !isGenderSelected && category == selectedCategory;
    // A click on the open tab does nothing, unless an attribute's editor is open. Then it leads
    // back to the items.
    if (reselection && !isAttributeSelected) return;
    // Has to run before the fields below change, because they still tell which tab is lit.
    Tint(isGenderSelected ? *genderButton : *categoryButtons[selectedCategory], disabledImageColor);
    isGenderSelected = false;
    isAttributeSelected = false;
    selectedCategory = category;
    selectedCosmeticIndex = -1;
    selectedAttributeIndex = -1;
    Button& tab = *categoryButtons[category];
    Tint(tab, selectedImageColor);
    const CosmeticItem& previewed = Definition().GetCategoryDefinitionSO(category).GetCosmeticItem(
        stores.characterSelectionSO.GetPreviewSelectionIndex(category));
    if (reselection || previewed.attributes.empty()) WardrobeMotion::Pulse(tab.Object());
    LoadCosmetics();
    // On the way back from an editor the same item's attribute buttons are already there, so they
    // are not animated in again.
    LoadAttributeButtons(!reselection);
    HideEditors();
}

void CosmeticSelector::LoadCosmetics() {
    // Cleared first, and set again by LoadCategory when it meets the selected item. On the gender
    // tab it stays null.
    currentSelectedItem = nullptr;
    isAttributeSelected = false;
    selectedAttributeIndex = -1;
    HideEditors();
    if (isGenderSelected) {
        LoadGenders();
    } else {
        LoadCategory();
    }
    // Comes after the load, which settles currentSelectedItem.
    UpdateBuyButton();
}

void CosmeticSelector::LoadGenders() {
    size_t i = 0;
    for (const Gender gender : AllGenders) {
        // Genders are passed as valid selections, so neither shows a lock. The second button
        // enters 0.05 seconds after the first.
        SetupCosmeticButton(
            i, gender == Gender::FEMALE ? "Female" : "Male", icons.OfGender(gender),
            [this, gender] { SelectGender(gender); }, gender == stores.characterSelectionSO.PreviewGender(), true,
            0.05f * i);
        ++i;
    }
    DeactivateFrom(i);
}

void CosmeticSelector::LoadCategory() {
    const Gender gender = stores.characterSelectionSO.PreviewGender();
    const auto& items = Definition().GetCategoryDefinitionSO(selectedCategory).items;
    int current = stores.characterSelectionSO.GetPreviewSelectionIndex(selectedCategory);
    // When no item has the previewed index, the first item is highlighted instead: with items 3
    // and 5 and a preview of 7, that is 3. The stored preview is left as it is.
    if (!items.empty() && std::ranges::none_of(items, [current](const auto& item) { return item.index == current; })) {
        current = items.front().index;
    }
    // Counts the buttons shown, not the items, so a skipped item leaves no gap: if the second of
    // three is hidden, the third takes slot 1.
    size_t b = 0;
    for (const CosmeticItem& item : items) {
        const bool owned = stores.cosmeticInventoriesSO.IsValidSelection(gender, selectedCategory, item);
        if (item.isHidden && !owned) continue;
        const bool selected = item.index == current;
        if (selected) currentSelectedItem = &item;
        // The handler keeps a reference to the item in the catalog, so the definitions must stay
        // in place while the grid is shown.
        SetupCosmeticButton(
            b, fmt::format("Item {}", item.index), icons.OfItem(item),
            [this, &item, b] { SelectCosmeticItem(item, b); }, selected, owned, 0.03f * b);
        ++b;
    }
    // An earlier, longer list may have left more buttons active than this one needs.
    DeactivateFrom(b);
}

// The pool grows on demand and keeps its buttons, so a shorter list later costs no new ones.
Button& CosmeticSelector::PooledButton(size_t index) {
    while (cosmeticButtons.size() <= index) cosmeticButtons.push_back(&view.makeButton(*view.cosmeticParent));
    return *cosmeticButtons[index];
}

void CosmeticSelector::SetupCosmeticButton(size_t index, std::string name, std::shared_ptr<Texture> icon,
                                           std::function<void()> onClick, bool isSelected, bool isValidSelection,
                                           float animationDelay, float zoom, Vector2 offset) {
    Button& button = PooledButton(index);
    button.Object().name = std::move(name);
    button.Object().SetActive(true);
    UiImage& image = IconOf(button);
    // The icon has to be tested before the next line moves it away, and from there on
    // image.texture is the one to ask.
    SetGlyph(button, icon ? "" : "block");
    image.texture = std::move(icon);
    image.SetEnabled(image.texture != nullptr);
    // Scale and offset are set even at their defaults, because the slot may still have those of
    // its former use.
    image.Object().SetLocalScale(Vector3(zoom));
    image.Rect().anchoredPosition = offset;
    LockOf(button).SetActive(!isValidSelection);
    Tint(button, isSelected ? selectedImageColor : disabledImageColor);
    // The slot still has the handler of its former use. Without this, a click would select the old
    // entry as well as the new one.
    button.clicked.Clear();
    button.clicked.Subscribe(std::move(onClick));
    if (isSelected) selectedCosmeticIndex = static_cast<int>(index);
    WardrobeMotion::Entrance(button.Object(), animationDelay);
}

void CosmeticSelector::DeactivateFrom(size_t index) {
    for (size_t i = index; i < cosmeticButtons.size(); ++i) cosmeticButtons[i]->Object().SetActive(false);
}

void CosmeticSelector::SelectGender(Gender gender) {
    if (gender == stores.characterSelectionSO.PreviewGender()) return;
    stores.characterSelectionSO.SelectPreviewGender(gender);
    // Loads the two buttons again to move the highlight. The tab icons follow through
    // OnPreviewGenderChanged.
    LoadGenders();
}

// Ownership is not checked here, so a locked item can be previewed too. The grid is not rebuilt:
// the highlight moves by tinting the old and the new button.
void CosmeticSelector::SelectCosmeticItem(const CosmeticItem& item, size_t buttonIndex) {
    if (Button* previous = ActivePooled(selectedCosmeticIndex)) Tint(*previous, disabledImageColor);
    if (Button* clicked = ActivePooled(static_cast<int>(buttonIndex))) {
        Tint(*clicked, selectedImageColor);
        selectedCosmeticIndex = static_cast<int>(buttonIndex);
        WardrobeMotion::Pulse(clicked->Object());
    }
    // Set before the preview changes, so that UpdateBuyButton, which OnPreviewCategoryChanged
    // calls, already finds the new item.
    currentSelectedItem = &item;
    stores.characterSelectionSO.SelectPreviewCosmeticItem(selectedCategory, item.index);
    LoadAttributeButtons(true);
    HideEditors();
}

void CosmeticSelector::RefreshSelectionIcons() {
    const Gender gender = stores.characterSelectionSO.PreviewGender();
    UiImage& image = IconOf(*genderButton);
    image.texture = icons.OfGender(gender);
    image.SetEnabled(true);
    for (const auto& [category, tab] : categoryButtons) RefreshCategoryIcons(gender, category);
}

void CosmeticSelector::RefreshCategoryIcons(Gender gender, CharacterCategory category) {
    const auto found = categoryButtons.find(category);
    // A category without a tab has nothing to refresh.
    if (found == categoryButtons.end()) return;
    const CosmeticItem& item =
        stores.characterDefinitionsSO.GetDefinitionOrFallback(gender).GetCategoryDefinitionSO(category).GetCosmeticItem(
            stores.characterSelectionSO.GetPreviewSelectionIndex(category));
    UiImage& image = IconOf(*found->second);
    image.texture = icons.OfItem(item);
    // A tab without a texture falls back to its category's glyph, where a grid button shows
    // "block".
    SetGlyph(*found->second, image.texture ? "" : GlyphOf(category));
    image.SetEnabled(image.texture != nullptr);
    // The lock on a tab means that the previewed item is not a valid selection for this gender,
    // not that the category is closed.
    LockOf(*found->second).SetActive(!stores.cosmeticInventoriesSO.IsValidSelection(gender, category, item));
}
