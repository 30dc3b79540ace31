#include "cosmetics/screens/CosmeticSelector.h"

#include <cmath>

#include "engine/objects/Screen.h"
#include "engine/objects/Tween.h"
#include "engine/text/Localization.h"
#include "engine/ui/graphics/UiImage.h"

namespace {

constexpr Gender AllGenders[] = {Gender::MALE, Gender::FEMALE};

UiImage& IconOf(Button& button) {
    return *button.Object().Find("ItemIcon")->Get<UiImage>();
}

SceneObject& LockOf(Button& button) {
    return *button.Object().Find("ItemLock");
}

/// Shows a symbol of the icon font in place of the picture, or with an empty name the picture again.
void SetGlyph(Button& button, std::string_view glyph) {
    Label& label = *button.Object().Find("ItemGlyph")->Get<Label>();
    label.SetText(glyph);
    label.Object().SetActive(!glyph.empty());
    if (!glyph.empty()) IconOf(button).SetEnabled(false);
}

std::string_view GlyphOf(CosmeticAttributeKey key) {
    switch (key) {
        case CosmeticAttributeKey::SkinTone: return "face";
        case CosmeticAttributeKey::MainColor: return "palette";
        case CosmeticAttributeKey::CountryTexture: return "flag";
        case CosmeticAttributeKey::HairColor: return "brush";
    }
    return "tune";
}

std::string_view GlyphOf(CharacterCategory category) {
    switch (category) {
        case CharacterCategory::HAT: return "school";
        case CharacterCategory::HEAD: return "face";
        case CharacterCategory::BODY: return "checkroom";
        case CharacterCategory::LEG: return "directions_walk";
        case CharacterCategory::BACKPACK: return "backpack";
        case CharacterCategory::GRIPS: return "back_hand";
    }
    return "help";
}

void Entrance(SceneObject& object, float delay) {
    Tween::Cancel(object);
    object.SetLocalScale(Vector3(0));
    Tween::Scale(object, Vector3(1), 0.3f, {.ease = Ease::OutBack, .delay = delay});
}

}  // namespace

std::optional<std::string> CosmeticPriceLabel::Format(int price, PriceType priceType, const std::string& sticksText,
                                                      const std::string& regrabsText) {
    switch (priceType) {
        case PriceType::Money: return fmt::format("{} {}", price, CurrencySymbol);
        case PriceType::Regrabs: return fmt::format("{} {}", price, regrabsText);
        case PriceType::Sticks: return fmt::format("{} {}", price, sticksText);
    }
    return std::nullopt;
}

bool SkinToneProximity::IsTooClose(const SerializableColor& color, const SerializableColor& darkestSkinTone,
                                   const SerializableColor& lightestSkinTone, float threshold) {
    const auto rgb = [](const SerializableColor& c) { return glm::vec3(c.r, c.g, c.b) / 255.0f; };
    const glm::vec3 c = rgb(color);
    const glm::vec3 dark = rgb(darkestSkinTone);
    const glm::vec3 d = rgb(lightestSkinTone) - dark;
    const float t = glm::dot(c - dark, d) / glm::dot(d, d);
    if (std::isnan(t)) return false;
    const glm::vec3 nearest = dark + std::clamp(t, 0.0f, 1.0f) * d;
    const glm::vec3 away = c - nearest;
    return glm::dot(away, away) < threshold * threshold;
}

CosmeticSelector::CosmeticSelector(Stores stores, WardrobeView view) : stores(stores), view(std::move(view)) {}

const CharacterDefinitionSO& CosmeticSelector::Definition() const {
    return stores.characterDefinitionsSO.GetDefinitionOrFallback(stores.characterSelectionSO.PreviewGender());
}

void CosmeticSelector::Awake() {
    genderButton = &view.makeButton(*view.categoryParent);
    genderButton->Object().name = "Gender";
    LockOf(*genderButton).SetActive(false);
    genderButton->clicked.Subscribe(*this, [this] { SelectGenderCategory(); });
    const CharacterDefinitionSO& male = stores.characterDefinitionsSO.GetDefinitionOrFallback(Gender::MALE);
    for (const CategoryDefinitionSO& definition : male.categories) {
        Button& tab = view.makeButton(*view.categoryParent);
        tab.Object().name = fmt::format("Category {}", static_cast<int>(definition.Category));
        categoryButtons[definition.Category] = &tab;
        tab.clicked.Subscribe(*this, [this, category = definition.Category] { SelectCategory(category); });
    }
    disabledImageColor = genderButton->face->color;
    if (view.panel) panelRestX = view.panel->anchoredPosition.x;
    SelectGenderCategory();
}

void CosmeticSelector::OnEnable() {
    whileEnabled = std::make_unique<Lifetime>();
    CharacterSelectionSO& selection = stores.characterSelectionSO;
    selection.OnPreviewGenderChanged.Subscribe(*whileEnabled, [this] { RefreshSelectionIcons(); });
    selection.OnPreviewCategoryChanged.Subscribe(*whileEnabled, [this](CharacterCategory category) {
        RefreshCategoryIcons(stores.characterSelectionSO.PreviewGender(), category);
        UpdateBuyButton();
    });
    stores.cosmeticInventoriesSO.OnCosmeticInventoriesChanged.Subscribe(*whileEnabled, [this] {
        if (!isGenderSelected) RefreshCategoryIcons(stores.characterSelectionSO.PreviewGender(), selectedCategory);
    });
    stores.cosmeticInventoriesSO.OnCosmeticInventoriesChanged.Subscribe(*whileEnabled, [this] { LoadCosmetics(); });
    Localization::LanguageChanged().Subscribe(*whileEnabled, [this] {
        UpdateLocalization();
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
    RefreshSelectionIcons();
    LoadCosmetics();
    UpdateLocalization();
    UpdateMoneyText();
    SlideIn();
}

void CosmeticSelector::SlideIn() {
    if (!view.panel) return;
    RectTransform& panel = *view.panel;
    Tween::Cancel(panel.Object());
    const float from = panelRestX - static_cast<float>(Screen::Current().width);
    panel.anchoredPosition.x = from;
    Tween::Value(panel.Object(), from, panelRestX, SlideInSeconds, [&panel](float x) { panel.anchoredPosition.x = x; },
                 {.ease = Ease::OutCubic});
}

void CosmeticSelector::OnDisable() {
    whileEnabled.reset();
    if (view.buyButton) Tween::Cancel(view.buyButton->Object());
    for (Button* button : cosmeticButtons) Tween::Cancel(button->Object());
    SettleAttributeButtons();
}

void CosmeticSelector::Tint(Button& button, const Color& color) {
    if (button.face) button.face->color = color;
}

void CosmeticSelector::Pulse(SceneObject& object) {
    Tween::Cancel(object);
    const Vector3 scale = object.LocalScale();
    Tween::Scale(object, Vector3(1.1f), 0.15f, {.ease = Ease::OutCubic, .onComplete = [&object, scale] {
                                                    Tween::Scale(object, scale, 0.15f, {.ease = Ease::OutCubic});
                                                }});
}

Button* CosmeticSelector::ActivePooled(int index) const {
    if (index < 0 || index >= static_cast<int>(cosmeticButtons.size())) return nullptr;
    Button* button = cosmeticButtons[index];
    return button->Object().IsActive() ? button : nullptr;
}

void CosmeticSelector::SelectGenderCategory() {
    if (isGenderSelected) return;
    if (Button* open = categoryButtons[selectedCategory]) Tint(*open, disabledImageColor);
    isGenderSelected = true;
    selectedCosmeticIndex = -1;
    Tint(*genderButton, selectedImageColor);
    Pulse(genderButton->Object());
    LoadCosmetics();
    ClearAttributeButtons();
    HideEditors();
}

void CosmeticSelector::SelectCategory(CharacterCategory category) {
    const bool reselection = !isGenderSelected && category == selectedCategory;
    if (reselection && !isAttributeSelected) return;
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
    if (reselection || previewed.attributes.empty()) Pulse(tab.Object());
    LoadCosmetics();
    LoadAttributeButtons(!reselection);
    HideEditors();
}

void CosmeticSelector::LoadCosmetics() {
    currentSelectedItem = nullptr;
    isAttributeSelected = false;
    selectedAttributeIndex = -1;
    HideEditors();
    if (isGenderSelected) {
        LoadGenders();
    } else {
        LoadCategory();
    }
    UpdateBuyButton();
}

void CosmeticSelector::LoadGenders() {
    size_t i = 0;
    for (const Gender gender : AllGenders) {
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
    if (!items.empty() && std::ranges::none_of(items, [current](const auto& item) { return item.index == current; })) {
        current = items.front().index;
    }
    size_t b = 0;
    for (const CosmeticItem& item : items) {
        const bool owned = stores.cosmeticInventoriesSO.IsValidSelection(gender, selectedCategory, item);
        if (item.isHidden && !owned) continue;
        const bool selected = item.index == current;
        if (selected) currentSelectedItem = &item;
        SetupCosmeticButton(
            b, fmt::format("Item {}", item.index), icons.OfItem(item),
            [this, &item, b] { SelectCosmeticItem(item, b); }, selected, owned, 0.03f * b);
        ++b;
    }
    DeactivateFrom(b);
}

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
    SetGlyph(button, icon ? "" : "block");
    image.texture = std::move(icon);
    image.SetEnabled(image.texture != nullptr);
    image.Object().SetLocalScale(Vector3(zoom));
    image.Rect().anchoredPosition = offset;
    LockOf(button).SetActive(!isValidSelection);
    Tint(button, isSelected ? selectedImageColor : disabledImageColor);
    button.clicked.Clear();
    button.clicked.Subscribe(std::move(onClick));
    if (isSelected) selectedCosmeticIndex = static_cast<int>(index);
    Entrance(button.Object(), animationDelay);
}

void CosmeticSelector::DeactivateFrom(size_t index) {
    for (size_t i = index; i < cosmeticButtons.size(); ++i) cosmeticButtons[i]->Object().SetActive(false);
}

void CosmeticSelector::SelectGender(Gender gender) {
    if (gender == stores.characterSelectionSO.PreviewGender()) return;
    stores.characterSelectionSO.SelectPreviewGender(gender);
    LoadGenders();
}

void CosmeticSelector::SelectCosmeticItem(const CosmeticItem& item, size_t buttonIndex) {
    if (Button* previous = ActivePooled(selectedCosmeticIndex)) Tint(*previous, disabledImageColor);
    if (Button* clicked = ActivePooled(static_cast<int>(buttonIndex))) {
        Tint(*clicked, selectedImageColor);
        selectedCosmeticIndex = static_cast<int>(buttonIndex);
        Pulse(clicked->Object());
    }
    currentSelectedItem = &item;
    stores.characterSelectionSO.SelectPreviewCosmeticItem(selectedCategory, item.index);
    LoadAttributeButtons(true);
    HideEditors();
}

void CosmeticSelector::LoadAttributeButtons(bool animate) {
    ClearAttributeButtons();
    if (isGenderSelected) return;
    const CosmeticItem& previewed =
        Definition()
            .GetCategoryDefinitionSO(selectedCategory)
            .GetCosmeticItem(stores.characterSelectionSO.GetPreviewSelectionIndex(selectedCategory));
    const auto& attributes = previewed.attributes;
    if (attributes.empty()) return;
    while (attributeButtons.size() < attributes.size()) {
        attributeButtons.push_back(&view.makeButton(*view.categoryParent));
    }
    shownAttributeCount = attributes.size();
    // At the end of the row first, so that the tab's place counts none of them.
    const int rowEnd = view.categoryParent->ChildCount();
    for (size_t i = 0; i < attributes.size(); ++i) attributeButtons[i]->Object().SetSiblingIndex(rowEnd);
    const int tabPlace = categoryButtons[selectedCategory]->Object().SiblingIndex();
    for (size_t i = 0; i < attributes.size(); ++i) {
        attributeButtons[i]->Object().SetSiblingIndex(tabPlace + static_cast<int>(i) + 1);
        SetupAttributeButton(i, attributes[i].key, animate);
    }
}

void CosmeticSelector::SetupAttributeButton(size_t index, CosmeticAttributeKey key, bool animate) {
    Button& button = *attributeButtons[index];
    SceneObject& object = button.Object();
    object.name = fmt::format("Attribute {}", static_cast<int>(key));
    object.SetActive(true);
    UiImage& image = IconOf(button);
    image.texture = nullptr;
    SetGlyph(button, GlyphOf(key));
    LockOf(button).SetActive(false);
    const bool selected = isAttributeSelected && static_cast<int>(index) == selectedAttributeIndex;
    Tint(button, selected ? selectedImageColor : attributeButtonColor);
    button.clicked.Clear();
    button.clicked.Subscribe([this, key, index] { SelectAttribute(key, static_cast<int>(index)); });
    Tween::Cancel(object);
    if (animate) {
        object.SetLocalScale(Vector3(0));
        Tween::Scale(object, Vector3(1), AttributeInSeconds,
                     {.ease = Ease::OutBack, .delay = AttributeInStagger * index + AttributeInDelay});
    } else {
        object.SetLocalScale(Vector3(1));
    }
}

void CosmeticSelector::ClearAttributeButtons() {
    HideEditors();
    shownAttributeCount = 0;
    for (size_t i = 0; i < attributeButtons.size(); ++i) {
        SceneObject& object = attributeButtons[i]->Object();
        if (!object.IsActive()) continue;
        // A button that the next item reuses cancels this and grows again where that item's tab is.
        Tween::Cancel(object);
        Tween::Scale(object, Vector3(0), AttributeOutSeconds,
                     {.ease = Ease::InBack,
                      .delay = AttributeOutStagger * static_cast<float>(i),
                      .onComplete = [&object] { object.SetActive(false); }});
    }
}

void CosmeticSelector::SettleAttributeButtons() {
    for (size_t i = 0; i < attributeButtons.size(); ++i) {
        SceneObject& object = attributeButtons[i]->Object();
        Tween::Cancel(object);
        if (i < shownAttributeCount) {
            object.SetLocalScale(Vector3(1));
        } else {
            object.SetActive(false);
        }
    }
}

void CosmeticSelector::SelectAttribute(CosmeticAttributeKey key, int buttonIndex) {
    // A button on its way out belongs to an item that is no longer open.
    if (buttonIndex >= static_cast<int>(shownAttributeCount)) return;
    if (isAttributeSelected && buttonIndex == selectedAttributeIndex) return;
    if (isAttributeSelected && selectedAttributeIndex >= 0 &&
        selectedAttributeIndex < static_cast<int>(attributeButtons.size())) {
        Tint(*attributeButtons[selectedAttributeIndex], attributeButtonColor);
    }
    selectedAttributeIndex = buttonIndex;
    isAttributeSelected = true;
    selectedAttributeKey = key;
    Button& button = *attributeButtons[buttonIndex];
    Tint(button, selectedImageColor);
    Pulse(button.Object());
    DeactivateFrom(0);
    ShowAttributeEditor(key);
}

void CosmeticSelector::HideEditors() {
    if (view.colorPickerController) view.colorPickerController->Object().SetActive(false);
    if (view.gradientSlider) view.gradientSlider->Object().SetActive(false);
}

const CosmeticAttributeDefinition* CosmeticSelector::PreviewedAttribute(CosmeticAttributeKey key) const {
    const CosmeticItem& previewed =
        Definition()
            .GetCategoryDefinitionSO(selectedCategory)
            .GetCosmeticItem(stores.characterSelectionSO.GetPreviewSelectionIndex(selectedCategory));
    for (const auto& attribute : previewed.attributes) {
        if (attribute.key == key) return &attribute;
    }
    return nullptr;
}

void CosmeticSelector::ShowAttributeEditor(CosmeticAttributeKey key) {
    HideEditors();
    const CosmeticAttributeDefinition* attribute = PreviewedAttribute(key);
    if (!attribute) return;
    const auto chosen = stores.characterSelectionSO.GetPreviewAttributeColor(selectedCategory, key);
    switch (key) {
        case CosmeticAttributeKey::SkinTone:
            if (!view.gradientSlider) return;
            view.gradientSlider->Object().SetActive(true);
            view.gradientSlider->Initialize(darkestSkinTone, lightestSkinTone, attribute->defaultColor, chosen);
            return;
        case CosmeticAttributeKey::MainColor:
        case CosmeticAttributeKey::HairColor:
            if (!view.colorPickerController) return;
            view.colorPickerController->Object().SetActive(true);
            view.colorPickerController->Initialize(attribute->defaultColor, chosen);
            return;
        case CosmeticAttributeKey::CountryTexture: ShowCountries(*attribute); return;
    }
}

void CosmeticSelector::ShowCountries(const CosmeticAttributeDefinition& attribute) {
    const auto& countries = stores.characterDefinitionsSO.countryTextures;
    if (countries.empty()) return;
    const Gender gender = stores.characterSelectionSO.PreviewGender();
    std::string current =
        stores.characterSelectionSO.GetPreviewAttributeString(selectedCategory, attribute.key).value_or("");
    if (current.empty()) current = attribute.defaultString;
    SetupCosmeticButton(0, "Country none", nullptr, [this] { SelectCountryTexture("", 0); }, current.empty(), true, 0);
    size_t b = 1;
    for (const CountryTextureSO& country : countries) {
        if (!country.GetTexture(gender, selectedCategory)) continue;
        SetupCosmeticButton(
            b, "Country " + country.CountryKey, icons.OfCountry(gender, country.CountryKey),
            [this, key = country.CountryKey, b] { SelectCountryTexture(key, b); }, country.CountryKey == current, true,
            0.03f * b);
        ++b;
    }
    DeactivateFrom(b);
}

void CosmeticSelector::SelectCountryTexture(const std::string& countryKey, size_t buttonIndex) {
    if (Button* previous = ActivePooled(selectedCosmeticIndex)) Tint(*previous, disabledImageColor);
    if (Button* clicked = ActivePooled(static_cast<int>(buttonIndex))) {
        Tint(*clicked, selectedImageColor);
        selectedCosmeticIndex = static_cast<int>(buttonIndex);
        Pulse(clicked->Object());
    }
    if (countryKey.empty()) {
        stores.characterSelectionSO.RemovePreviewAttribute(selectedCategory, selectedAttributeKey);
        return;
    }
    CosmeticAttributeValue value;
    value.key = selectedAttributeKey;
    value.type = CosmeticAttributeType::String;
    value.stringValue = countryKey;
    stores.characterSelectionSO.SetPreviewAttributeValue(selectedCategory, selectedAttributeKey, value);
}

void CosmeticSelector::OnColorPickerChanged(std::optional<SerializableColor> color) {
    const bool guardsSkin = selectedAttributeKey != CosmeticAttributeKey::SkinTone &&
                            (selectedCategory == CharacterCategory::BODY || selectedCategory == CharacterCategory::LEG);
    if (color && guardsSkin &&
        SkinToneProximity::IsTooClose(*color, darkestSkinTone, lightestSkinTone, skinToneThreshold)) {
        return;
    }
    ApplyPreviewColor(color);
}

void CosmeticSelector::ApplyPreviewColor(std::optional<SerializableColor> color) {
    if (!isAttributeSelected) return;
    if (!color) {
        stores.characterSelectionSO.RemovePreviewAttribute(selectedCategory, selectedAttributeKey);
    } else {
        stores.characterSelectionSO.SetPreviewAttributeColor(selectedCategory, selectedAttributeKey, color);
    }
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
    if (found == categoryButtons.end()) return;
    const CosmeticItem& item =
        stores.characterDefinitionsSO.GetDefinitionOrFallback(gender).GetCategoryDefinitionSO(category).GetCosmeticItem(
            stores.characterSelectionSO.GetPreviewSelectionIndex(category));
    UiImage& image = IconOf(*found->second);
    image.texture = icons.OfItem(item);
    SetGlyph(*found->second, image.texture ? "" : GlyphOf(category));
    image.SetEnabled(image.texture != nullptr);
    LockOf(*found->second).SetActive(!stores.cosmeticInventoriesSO.IsValidSelection(gender, category, item));
}

void CosmeticSelector::UpdateBuyButton() {
    if (!view.buyButton) return;
    SceneObject& button = view.buyButton->Object();
    const Gender gender = stores.characterSelectionSO.PreviewGender();
    if (!isGenderSelected && currentSelectedItem &&
        !stores.cosmeticInventoriesSO.IsValidSelection(gender, selectedCategory, *currentSelectedItem)) {
        const auto text = CosmeticPriceLabel::Format(currentSelectedItem->price, currentSelectedItem->priceType,
                                                     sticksText, regrabsText);
        if (text) view.buyText->SetText(*text);
        Tween::Cancel(button);
        button.SetActive(true);
        button.SetLocalScale(Vector3(0));
        Tween::Scale(button, Vector3(1), 0.3f, {.ease = Ease::OutBack});
        return;
    }
    if (!button.IsActive()) return;
    Tween::Cancel(button);
    Tween::Scale(button, Vector3(0), 0.2f,
                 {.ease = Ease::InBack, .onComplete = [&button] { button.SetActive(false); }});
}

void CosmeticSelector::BuySelectedItem() {
    const Gender gender = stores.characterSelectionSO.PreviewGender();
    if (isGenderSelected || !currentSelectedItem ||
        stores.cosmeticInventoriesSO.IsValidSelection(gender, selectedCategory, *currentSelectedItem)) {
        return;
    }
    if (!stores.moneyDataSO.CanBuy(*currentSelectedItem)) {
        if (!view.buyButton) return;
        SceneObject& button = view.buyButton->Object();
        Tween::Cancel(button);
        const Vector3 from = button.LocalPosition();
        Tween::Progress(button, 0.4f,
                        [&button, from](float t) {
                            button.SetLocalPosition(from + Vector3(10 * std::sin(t * 4 * glm::pi<float>()), 0, 0));
                        },
                        {.onComplete = [&button, from] { button.SetLocalPosition(from); }});
        return;
    }
    const int index = currentSelectedItem->index;
    stores.moneyDataSO.Buy(*currentSelectedItem);
    stores.cosmeticInventoriesSO.Unlock(gender, selectedCategory, index);
}

void CosmeticSelector::ApplyPreviewSelection() {
    stores.characterSelectionSO.ApplyPreviewSelection(stores.cosmeticInventoriesSO, stores.characterDefinitionsSO);
}

void CosmeticSelector::UpdateLocalization() {
    sticksText = Localization::Text(SticksTextKey);
    regrabsText = Localization::Text(RegrabsTextKey);
    UpdateBuyButton();
}

void CosmeticSelector::UpdateMoneyText() {
    if (!view.moneyText) return;
    const MoneyData& money = stores.moneyDataSO.MoneyData();
    view.moneyText->SetText(fmt::format("{} §\n\n{} {}\n\n{} {}", money.moneyAmount, money.sticksCount, sticksText,
                                        money.regrabsCount, regrabsText));
}
