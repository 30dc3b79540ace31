#pragma once

#include <map>
#include <vector>

#include "cosmetics/builder/CharacterBuilder.h"
#include "cosmetics/stores/CharacterSelectionSO.h"

/// The character in the menu, dressed in the preview selection. A change of gender rebuilds every part, a change of
/// item one part, a change of colour only recolours. It turns slowly by itself, and a finger turns it.
class UIPlayerModel final : public Component {
public:
    /// Degrees for a drag across the width of the screen.
    static constexpr float DragDegreesPerWidth = 500;
    static constexpr float SpinDegreesPerSecond = 35;
    static constexpr float FitHeight = 1.6f;

    UIPlayerModel(CharacterSelectionSO& selection, CharacterBuilder& builder)
        : selection(selection), builder(builder) {}

    /// The part shown for the category, or null.
    SceneObject* PartOf(CharacterCategory category) const;

    /// How the model is moved and scaled to fit a screen: the view height at unit distance, after the narrowing for
    /// screens taller than 16:9.
    static float FitFactor(float verticalFieldOfView, float screenWidth, float screenHeight);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RebuildAll();
    void Rebuild(Gender gender, CharacterCategory category);
    void CarryHeadSkinTone(Gender gender, const CosmeticAttributeValue& skinTone);
    void ReapplyAttribute(CharacterCategory category, CosmeticAttributeKey key);
    std::span<const CosmeticAttributeValue> PreviewValues(CharacterCategory category) const;
    const CosmeticItem& PreviewItem(Gender gender, CharacterCategory category) const;
    void Fit();

    CharacterSelectionSO& selection;
    CharacterBuilder& builder;
    std::vector<SceneObject*> bones;
    std::map<CharacterCategory, Ref<SceneObject>> lastCosmeticTransforms;
    float width = 0;
    /// Owns the subscriptions that hold only while the component is enabled.
    std::unique_ptr<Lifetime> whileEnabled;
};
