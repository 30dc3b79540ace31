#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cosmetics/builder/CosmeticIcons.h"
#include "cosmetics/colors/ColorPickerController.h"
#include "cosmetics/colors/GradientSlider.h"
#include "cosmetics/stores/CharacterSelectionSO.h"
#include "engine/ui/Widgets.h"
#include "storage/MoneyDataSO.h"

/// The wardrobe's widgets. Every button of the screen is made by `makeButton`, with the parts that
/// `WardrobeButtonParts` names.
struct WardrobeView {
    SceneObject* screen = nullptr;
    /// When the screen opens the counts come in from the left, the tabs and the grid from the right.
    RectTransform* moneyPanel = nullptr;
    RectTransform* tabsPanel = nullptr;
    RectTransform* gridPanel = nullptr;
    SceneObject* categoryParent = nullptr;  ///< The tab row.
    SceneObject* cosmeticParent = nullptr;  ///< The grid.
    Button* buyButton = nullptr;
    Label* buyText = nullptr;
    Label* moneyText = nullptr;
    Button* applyButton = nullptr;
    ColorPickerController* colorPickerController = nullptr;
    GradientSlider* gradientSlider = nullptr;
    std::function<Button&(SceneObject& parent)> makeButton;
};

/// Dresses the preview: tabs of gender and categories, a grid of items, editors for an item's colours, skin tone
/// and country, a buy button for locked items and an apply button that saves the look.
///
/// The screen is in one of three states: the gender tab (the grid shows the two figures), a category tab (the grid
/// shows its items, and the previewed item's attribute buttons stand right after the tab), or a category tab with an
/// attribute's editor open (the grid is empty, or shows the countries). The tabs and the grid are in this class's
/// main file; the attribute buttons, the editors and buying each have a file of their own.
class CosmeticSelector final : public Component {
public:
    static constexpr float SlideInSeconds = 0.5f;
    /// Attribute buttons grow in after their tab's pulse has begun, one after another.
    static constexpr float AttributeInSeconds = 0.3f;
    static constexpr float AttributeInDelay = 0.1f;
    static constexpr float AttributeInStagger = 0.05f;
    /// They shrink away faster than they came, one after another.
    static constexpr float AttributeOutSeconds = 0.2f;
    static constexpr float AttributeOutStagger = 0.02f;

    struct Stores {
        CharacterSelectionSO& characterSelectionSO;
        const CharacterDefinitionsSO& characterDefinitionsSO;
        CosmeticInventoriesSO& cosmeticInventoriesSO;
        MoneyDataSO& moneyDataSO;
    };

    CosmeticSelector(Stores stores, WardrobeView view);

    Color selectedImageColor;
    Color attributeButtonColor;
    SerializableColor lightestSkinTone{255, 224, 196, 255};
    SerializableColor darkestSkinTone{92, 56, 38, 255};
    float skinToneThreshold = 0.18f;

    void BuySelectedItem();
    void ApplyPreviewSelection();

    // For the tests, which play the screen as a player does.
    void SelectGenderCategory();
    void SelectCategory(CharacterCategory category);
    bool IsGenderSelected() const { return isGenderSelected; }
    const CosmeticItem* CurrentSelectedItem() const { return currentSelectedItem; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const CharacterDefinitionSO& Definition() const;
    void LoadCosmetics();
    void LoadGenders();
    void LoadCategory();
    Button& PooledButton(size_t index);
    void SetupCosmeticButton(size_t index, std::string name, std::shared_ptr<Texture> icon,
                             std::function<void()> onClick, bool isSelected, bool isValidSelection,
                             float animationDelay, float zoom = 1, Vector2 offset = {});
    void DeactivateFrom(size_t index);
    void SelectGender(Gender gender);
    void SelectCosmeticItem(const CosmeticItem& item, size_t buttonIndex);
    void LoadAttributeButtons(bool animate);
    void SetupAttributeButton(size_t index, CosmeticAttributeKey key, bool animate);
    /// Lets the shown attribute buttons shrink away; each is deactivated once it has.
    void ClearAttributeButtons();
    /// Ends their tweens where they would end: the shown ones at full size, the leaving ones gone.
    void SettleAttributeButtons();
    void SelectAttribute(CosmeticAttributeKey key, int buttonIndex);
    void ShowAttributeEditor(CosmeticAttributeKey key);
    void HideEditors();
    void ShowCountries(const CosmeticAttributeDefinition& attribute);
    void SelectCountryTexture(const std::string& countryKey, size_t buttonIndex);
    void OnColorPickerChanged(std::optional<SerializableColor> color);
    void ApplyPreviewColor(std::optional<SerializableColor> color);
    const CosmeticAttributeDefinition* PreviewedAttribute(CosmeticAttributeKey key) const;
    void RefreshSelectionIcons();
    void RefreshCategoryIcons(Gender gender, CharacterCategory category);
    void UpdateBuyButton();
    void UpdateMoneyText();
    void SlideIn();
    Button* ActivePooled(int index) const;

    Stores stores;
    WardrobeView view;
    CosmeticIcons icons;
    Button* genderButton = nullptr;
    std::map<CharacterCategory, Button*> categoryButtons;
    std::vector<Button*> cosmeticButtons;
    std::vector<Button*> attributeButtons;
    size_t shownAttributeCount = 0;  ///< The pooled attribute buttons that the open item uses, from the first.
    bool isGenderSelected = false;
    CharacterCategory selectedCategory = CharacterCategory::HAT;
    Color disabledImageColor;
    int selectedCosmeticIndex = -1;
    const CosmeticItem* currentSelectedItem = nullptr;
    int selectedAttributeIndex = -1;
    CosmeticAttributeKey selectedAttributeKey = CosmeticAttributeKey::SkinTone;
    bool isAttributeSelected = false;
    std::unique_ptr<Lifetime> whileEnabled;
    float moneyRestX = 0;
    float tabsRestX = 0;
    float gridRestX = 0;
    float buyRestX = 0;
};
