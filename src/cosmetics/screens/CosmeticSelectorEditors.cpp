// The editors of an attribute: the colour picker, the skin-tone slider and the country list, which takes the grid.
#include "cosmetics/screens/CosmeticSelector.h"
#include "cosmetics/screens/SkinToneProximity.h"
#include "cosmetics/screens/WardrobeButtonParts.h"
#include "cosmetics/screens/WardrobeMotion.h"

using WardrobeButtonParts::Tint;

// Leaves the country list alone, because that one is made of the pooled grid buttons and goes away
// through DeactivateFrom or when the grid is filled again.
void CosmeticSelector::HideEditors() {
    if (view.colorPickerController) view.colorPickerController->Object().SetActive(false);
    if (view.gradientSlider) view.gradientSlider->Object().SetActive(false);
}

// Searches the item that is being previewed in the open category, and gives the first attribute
// with this key, or nullptr if the item has none. Callers have to expect nullptr, as the key may
// come from a different item.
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

// Hides the editors first, so that the slider and the picker are not open together. The slider and
// the picker get both the item's default colour and the one chosen in the preview; the countries
// work out their current choice themselves.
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
    // With neither a choice nor a default, current stays empty, and that is what marks the "none"
    // button as selected.
    if (current.empty()) current = attribute.defaultString;
    SetupCosmeticButton(0, "Country none", nullptr, [this] { SelectCountryTexture("", 0); }, current.empty(), true, 0);
    // Button 0 is "none", so countries start at 1. b goes up just for countries that have a
    // texture for this gender and category, which keeps the row free of gaps: of three countries
    // with the middle one lacking a texture, the others get buttons 1 and 2, and DeactivateFrom(3)
    // clears what remains of the pool.
    size_t b = 1;
    for (const CountryTextureSO& country : countries) {
        if (!country.GetTexture(gender, selectedCategory)) continue;
        // The key and b are captured by value, since b moves on with the loop and the click comes
        // long after it.
        SetupCosmeticButton(
            b, "Country " + country.CountryKey, icons.OfCountry(gender, country.CountryKey),
            [this, key = country.CountryKey, b] { SelectCountryTexture(key, b); }, country.CountryKey == current, true,
            0.03f * b);
        ++b;
    }
    DeactivateFrom(b);
}

void CosmeticSelector::SelectCountryTexture(const std::string& countryKey, size_t buttonIndex) {
    // The old button loses its tint before the new one gets it. In the other order, a click on the
    // button already selected would leave it looking unselected.
    if (Button* previous = ActivePooled(selectedCosmeticIndex)) Tint(*previous, disabledImageColor);
    if (Button* clicked = ActivePooled(static_cast<int>(buttonIndex))) {
        Tint(*clicked, selectedImageColor);
        selectedCosmeticIndex = static_cast<int>(buttonIndex);
        WardrobeMotion::Pulse(clicked->Object());
    }
    // An empty key is the "none" button: the attribute is removed from the preview instead of
    // being stored as an empty string.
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

// On the body and leg categories, a colour for anything but the skin itself is dropped when it
// comes too close to the range of skin tones, and the preview keeps its last accepted colour. An
// empty value skips this test, because it takes the choice away and has no colour to compare.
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
    // selectedAttributeKey has a meaning just while an attribute is selected; without this check a
    // late change from an editor would be written under a stale key.
    if (!isAttributeSelected) return;
    if (!color) {
        stores.characterSelectionSO.RemovePreviewAttribute(selectedCategory, selectedAttributeKey);
    } else {
        stores.characterSelectionSO.SetPreviewAttributeColor(selectedCategory, selectedAttributeKey, color);
    }
}
