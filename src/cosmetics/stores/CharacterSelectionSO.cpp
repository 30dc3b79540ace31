/*
 * Keeps a saved selection and a preview, which start out equal. The preview setters change only
 * the preview and raise the event for what changed. ApplyPreviewSelection checks the preview
 * against the inventory, copies it over the saved selection and writes it through UpdateData,
 * while SetData overwrites both at once. Getters leave a missing category missing; setters go
 * through PreviewEntry, which adds it.
 */
#include "cosmetics/stores/CharacterSelectionSO.h"

#include "core/Lookup.h"
#include "storage/LocalDataProvider.h"

namespace {

constexpr const char* FILENAME = "characterSelection";

/// A file or the cloud may hold any number as the gender.
CharacterSelection Repaired(CharacterSelection selection) {
    // Whatever is not FEMALE becomes MALE, so a number outside the enum does not get past loading
    // or SetData.
    if (selection.gender != Gender::FEMALE) selection.gender = Gender::MALE;
    return selection;
}

int SelectedIndex(const CharacterSelection& selection, CharacterCategory category) {
    const CharacterCategorySelection* entry = selection.FindCategory(category);
    return entry ? entry->selectedIndex : 0;
}

}  // namespace

// Members are initialised in the order of their declaration, so saved must stay declared before
// preview, which copies it.
CharacterSelectionSO::CharacterSelectionSO(LocalDataProvider& storage)
    : storage(storage),
      saved(Repaired(storage.LoadStore<::CharacterSelection>(LocalDataProvider::Form::Signed, FILENAME))),
      preview(saved) {}

int CharacterSelectionSO::GetSelectionIndex(CharacterCategory category) const {
    return SelectedIndex(saved, category);
}

void CharacterSelectionSO::SetData(const std::optional<::CharacterSelection>& newData) {
    // Runs from right to left: saved takes the repaired record, then preview copies it, and edits
    // that were not applied are lost.
    preview = saved = Repaired(newData.value_or(::CharacterSelection()));
    // Raised without comparing the genders. No category or attribute event follows, so whoever
    // shows the preview has to take up the whole look on this one.
    OnPreviewGenderChanged.Raise();
    UpdateData();
}

int CharacterSelectionSO::GetPreviewSelectionIndex(CharacterCategory category) const {
    return SelectedIndex(preview, category);
}

void CharacterSelectionSO::SelectPreviewGender(Gender gender) {
    // The exchange stores the new gender and returns the old one, so choosing the same gender
    // again raises nothing.
    if (std::exchange(preview.gender, gender) != gender) OnPreviewGenderChanged.Raise();
}

void CharacterSelectionSO::SelectPreviewCosmeticItem(CharacterCategory category, int index) {
    // The index is not checked against the inventory here, so the preview can hold an item that
    // the player does not own. ApplyPreviewSelection checks it before saving.
    PreviewEntry(category).selectedIndex = index;
    OnPreviewCategoryChanged.Raise(category);
}

CosmeticAttributeValue CharacterSelectionSO::GetPreviewAttributeValue(CharacterCategory category,
                                                                      CosmeticAttributeKey key) const {
    const CharacterCategorySelection* entry = preview.FindCategory(category);
    return entry ? entry->GetAttribute(key) : CosmeticAttributeValue();
}

std::optional<SerializableColor> CharacterSelectionSO::GetPreviewAttributeColor(CharacterCategory category,
                                                                                CosmeticAttributeKey key) const {
    const CosmeticAttributeValue value = GetPreviewAttributeValue(category, key);
    // The type decides: a value of another type gives no colour, whatever its colorValue holds.
    return value.type == CosmeticAttributeType::Color ? value.colorValue : std::nullopt;
}

std::optional<std::string> CharacterSelectionSO::GetPreviewAttributeString(CharacterCategory category,
                                                                           CosmeticAttributeKey key) const {
    const CosmeticAttributeValue value = GetPreviewAttributeValue(category, key);
    return value.type == CosmeticAttributeType::String ? value.stringValue : std::nullopt;
}

void CharacterSelectionSO::SetPreviewAttributeValue(CharacterCategory category, CosmeticAttributeKey key,
                                                    CosmeticAttributeValue value) {
    // Replaces the whole entry, its key included, so value.key must equal key; otherwise the next
    // lookup by key would miss it.
    FindOrAddBy(PreviewEntry(category).attributes, &CosmeticAttributeValue::key, key) = std::move(value);
    OnPreviewAttributeChanged.Raise(category, key);
}

void CharacterSelectionSO::SetPreviewAttributeColor(CharacterCategory category, CosmeticAttributeKey key,
                                                    std::optional<SerializableColor> color) {
    if (!color) return;
    SetPreviewAttributeValue(category, key, {.key = key, .type = CosmeticAttributeType::Color, .colorValue = color});
}

void CharacterSelectionSO::RemovePreviewAttribute(CharacterCategory category, CosmeticAttributeKey key) {
    std::vector<CosmeticAttributeValue>& values = PreviewEntry(category).attributes;
    const auto found = std::ranges::find(values, key, &CosmeticAttributeValue::key);
    // Removing a key that has no value raises no event.
    if (found == values.end()) return;
    values.erase(found);
    OnPreviewAttributeChanged.Raise(category, key);
}

void CharacterSelectionSO::ApplyPreviewSelection(const CosmeticInventoriesSO& inventories,
                                                 const CharacterDefinitionsSO& catalog) {
    const CharacterDefinitionSO& definition = catalog.GetDefinitionOrFallback(preview.gender);
    // The catalog may fall back to a definition of another gender. Taking over its gender keeps
    // the preview in step with the items checked below.
    SelectPreviewGender(definition.Gender);
    for (const CharacterCategory category : AllCharacterCategories) {
        // PreviewEntry adds a missing category, so the applied selection has an entry for each of
        // AllCharacterCategories.
        const int index = PreviewEntry(category).selectedIndex;
        const CosmeticItem& item = definition.GetCategoryDefinitionSO(category).GetCosmeticItem(index);
        if (inventories.IsValidSelection(preview.gender, category, item)) continue;
        // An index counts within one gender's items. If hat 3 is saved and hat 7 may not be worn,
        // the preview returns to 3; if the gender has changed as well, 3 would mean another item,
        // so it becomes 0.
        SelectPreviewCosmeticItem(category, preview.gender == saved.gender ? GetSelectionIndex(category) : 0);
    }
    // Must follow the loop, which still reads the old gender and indices from saved.
    saved = preview;
    UpdateData();
}

CharacterCategorySelection& CharacterSelectionSO::PreviewEntry(CharacterCategory category) {
    return FindOrAddBy(preview.categorySelections, &CharacterCategorySelection::category, category);
}

void CharacterSelectionSO::UpdateData() {
    OnCharacterSelectionChanged.Raise();
    storage.SaveSignedObject(saved, "", FILENAME);
}
