#pragma once

#include "core/Event.h"
#include "cosmetics/stores/CosmeticInventoriesSO.h"

/// The player's look, twice: the selection that is saved, synchronised and shown to others, and a preview that the
/// wardrobe and the shop edit freely. The preview is never saved until it is applied.
class CharacterSelectionSO {
public:
    explicit CharacterSelectionSO(LocalDataProvider& storage);

    /// Raised before every save.
    Event<> OnCharacterSelectionChanged;
    Event<> OnPreviewGenderChanged;
    Event<CharacterCategory> OnPreviewCategoryChanged;
    Event<CharacterCategory, CosmeticAttributeKey> OnPreviewAttributeChanged;

    const ::CharacterSelection& CharacterSelection() const { return saved; }
    /// 0 for a category that was never chosen.
    int GetSelectionIndex(CharacterCategory category) const;
    /// Replaces both the selection and the preview; without a record, by a new one.
    void SetData(const std::optional<::CharacterSelection>& newData);

    const ::CharacterSelection& PreviewCharacterSelection() const { return preview; }
    Gender PreviewGender() const { return preview.gender; }
    int GetPreviewSelectionIndex(CharacterCategory category) const;
    void SelectPreviewGender(Gender gender);
    /// The category keeps its attribute values.
    void SelectPreviewCosmeticItem(CharacterCategory category, int index);

    /// The empty value when there is none.
    CosmeticAttributeValue GetPreviewAttributeValue(CharacterCategory category, CosmeticAttributeKey key) const;
    std::optional<SerializableColor> GetPreviewAttributeColor(CharacterCategory category,
                                                              CosmeticAttributeKey key) const;
    std::optional<std::string> GetPreviewAttributeString(CharacterCategory category, CosmeticAttributeKey key) const;
    void SetPreviewAttributeValue(CharacterCategory category, CosmeticAttributeKey key, CosmeticAttributeValue value);
    /// Without a colour nothing happens.
    void SetPreviewAttributeColor(CharacterCategory category, CosmeticAttributeKey key,
                                  std::optional<SerializableColor> color);
    void RemovePreviewAttribute(CharacterCategory category, CosmeticAttributeKey key);

    /// Saves the preview. A category whose item the player may not wear goes back to the saved item, or to item 0
    /// when the gender has changed.
    void ApplyPreviewSelection(const CosmeticInventoriesSO& inventories, const CharacterDefinitionsSO& catalog);

private:
    CharacterCategorySelection& PreviewEntry(CharacterCategory category);
    void UpdateData();

    LocalDataProvider& storage;
    ::CharacterSelection saved;
    ::CharacterSelection preview;
};
