// The attribute buttons: one per attribute of the open item, in the tab row right after its tab. They grow in and
// shrink away, and the row makes room for them as they do.
#include "cosmetics/screens/CosmeticSelector.h"
#include "cosmetics/screens/WardrobeButtonParts.h"
#include "cosmetics/screens/WardrobeMotion.h"
#include "engine/objects/Tween.h"
#include "engine/ui/graphics/UiImage.h"

using WardrobeButtonParts::GlyphOf;
using WardrobeButtonParts::IconOf;
using WardrobeButtonParts::LockOf;
using WardrobeButtonParts::SetGlyph;
using WardrobeButtonParts::Tint;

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
    WardrobeMotion::Pulse(button.Object());
    DeactivateFrom(0);
    ShowAttributeEditor(key);
}
