/*
 * Dresses a skeleton in the parts of the preview selection and turns it every frame. Awake poses
 * and collects the bones, then Start fits the figure to the screen and builds the parts. One map
 * holds the shown part of each category, and both rebuilding and recolouring go through it. The
 * skin tone is kept in step with the head, from which it is carried to the other parts.
 */
#include "cosmetics/screens/UIPlayerModel.h"

#include <cmath>

#include "core/math/Rotation.h"
#include "cosmetics/builder/CharacterSkeleton.h"
#include "cosmetics/builder/FigurePose.h"
#include "cosmetics/builder/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Time.h"
#include "engine/render/Camera.h"

namespace {

constexpr CharacterCategory AllCategories[] = {CharacterCategory::HAT,      CharacterCategory::HEAD,
                                               CharacterCategory::BODY,     CharacterCategory::LEG,
                                               CharacterCategory::BACKPACK, CharacterCategory::GRIPS};

/// Arms a little away from the sides, as if waiting for the next turn.
constexpr FigurePose StandingPose{.armSpread = 12, .elbow = 8, .grip = 10};

}  // namespace

SceneObject* UIPlayerModel::PartOf(CharacterCategory category) const {
    const auto found = lastCosmeticTransforms.find(category);
    return found == lastCosmeticTransforms.end() ? nullptr : found->second.Get();
}

float UIPlayerModel::FitFactor(float verticalFieldOfView, float screenWidth, float screenHeight) {
    float a = 2 * std::tan(glm::radians(verticalFieldOfView) / 2);
    // At 16:9 the correction is exactly 1, so there is no jump at the limit. With 60 degrees a is
    // 1.155 at 1920 by 1080, and 1.155 * 1440 / 1080 * 9 / 16 = 0.866 at 1440 by 1080.
    if (screenHeight > screenWidth * 9 / 16) a = a * screenWidth / screenHeight * 9 / 16;
    return a;
}

void UIPlayerModel::Awake() {
    const Bones skeleton = Skeleton::Build(Object());
    // The pose is struck facing the world's axes. Then the figure, which faces its +X, turns to the camera, which
    // looks along the world's +Z.
    Object().SetRotation(Quaternion(1, 0, 0, 0));
    StandingPose.Strike(skeleton);
    Object().SetRotation(Math::Euler(0, 90, 0));
    // Every part is instantiated with these bones, so they must be collected before Start builds
    // the first one.
    bones = CharacterSkeleton::GetBonesFromRoot(skeleton[Bone::Root]);
}

void UIPlayerModel::Start() {
    // Zero until here, and Update divides by it.
    width = static_cast<float>(Screen::Current().width);
    // Bound to the component itself and not to whileEnabled, so a change of gender also reaches a
    // disabled model.
    selection.OnPreviewGenderChanged.Subscribe(*this, [this] { RebuildAll(); });
    Fit();
    RebuildAll();
}

void UIPlayerModel::OnEnable() {
    // Each enabling gets a new Lifetime, and OnDisable ends it, so that subscriptions do not pile
    // up.
    whileEnabled = std::make_unique<Lifetime>();
    selection.OnPreviewCategoryChanged.Subscribe(
        *whileEnabled, [this](CharacterCategory category) { Rebuild(selection.PreviewGender(), category); });
    selection.OnPreviewAttributeChanged.Subscribe(
        *whileEnabled,
        [this](CharacterCategory category, CosmeticAttributeKey key) { ReapplyAttribute(category, key); });
}

void UIPlayerModel::OnDisable() {
    whileEnabled.reset();
}

void UIPlayerModel::Update() {
    const auto touches = Input::Touches();
    float degrees = 0;
    if (!touches.empty() && !touches.front().HasEnded()) {
        // The touch's movement is already per frame, so it is not multiplied by the time. A drag
        // of 216 on a width of 1080 turns the model by -100 degrees.
        degrees = -DragDegreesPerWidth * touches.front().delta.x / width;
    } else {
        // Forward().z runs from -1 to 1, so the factor runs from 1 to 3 and the speed from 35 to
        // 105 degrees a second, depending on where the model faces.
        degrees = (Object().Forward().z + 2) * SpinDegreesPerSecond * Time::Delta();
    }
    Object().RotateAround(Object().Position(), Axis::Up, degrees);
}

void UIPlayerModel::RebuildAll() {
    for (const CharacterCategory category : AllCategories) Rebuild(selection.PreviewGender(), category);
}

std::span<const CosmeticAttributeValue> UIPlayerModel::PreviewValues(CharacterCategory category) const {
    const auto* entry = selection.PreviewCharacterSelection().FindCategory(category);
    return entry ? std::span<const CosmeticAttributeValue>(entry->attributes)
                 : std::span<const CosmeticAttributeValue>{};
}

const CosmeticItem& UIPlayerModel::PreviewItem(Gender gender, CharacterCategory category) const {
    return builder.Catalog().GetDefinitionOrFallback(gender).GetCategoryDefinitionSO(category).GetCosmeticItem(
        selection.GetPreviewSelectionIndex(category));
}

void UIPlayerModel::Rebuild(Gender gender, CharacterCategory category) {
    if (SceneObject* shown = PartOf(category)) shown->Destroy();
    const CosmeticItem& item = PreviewItem(gender, category);
    const auto skinTone = builder.GetSkinToneAttribute(selection.PreviewCharacterSelection());
    SceneObject& part = builder.InstantiateCharacterCategory(item, PreviewValues(category), Object(), bones, gender,
                                                             category, skinTone);
    lastCosmeticTransforms[category] = &part;
    // Parts not built yet are skipped here; they receive the tone when they are instantiated.
    if (category == CharacterCategory::HEAD && skinTone) CarryHeadSkinTone(gender, *skinTone);
}

void UIPlayerModel::CarryHeadSkinTone(Gender gender, const CosmeticAttributeValue& skinTone) {
    for (const CharacterCategory category : AllCategories) {
        if (category == CharacterCategory::HEAD) continue;
        SceneObject* part = PartOf(category);
        if (!part) continue;
        // Only the skin tone is passed, so the part's other attributes are not applied again.
        const CosmeticAttributeValue values[] = {skinTone};
        builder.ApplyAttributesToPart(*part, PreviewItem(gender, category), values, gender, category,
                                      CosmeticAttributeKey::SkinTone);
    }
}

void UIPlayerModel::ReapplyAttribute(CharacterCategory category, CosmeticAttributeKey key) {
    SceneObject* part = PartOf(category);
    // Nothing is lost without a part, since Rebuild reads the values from the selection.
    if (!part) return;
    const Gender gender = selection.PreviewGender();
    builder.ApplyAttributesToPart(*part, PreviewItem(gender, category), PreviewValues(category), gender, category, key);
    if (key != CosmeticAttributeKey::SkinTone || category != CharacterCategory::HEAD) return;
    if (const auto skinTone = builder.GetSkinToneAttribute(selection.PreviewCharacterSelection())) {
        CarryHeadSkinTone(gender, *skinTone);
    }
}

void UIPlayerModel::Fit() {
    const Camera* camera = Camera::Main();
    const float fieldOfView = camera ? camera->fieldOfView : 60;
    const Screen& screen = Screen::Current();
    const float a = FitFactor(fieldOfView, width, static_cast<float>(screen.height));
    // Shift and scale add up to FitHeight: a = 0.866 gives 0.214 and 1.386, together 1.6. The
    // shift is added to the current position, so a second call would move the model again.
    Object().SetLocalPosition(Object().LocalPosition() + Axis::Up * ((1 - a) * FitHeight));
    Object().SetLocalScale(Vector3(a * FitHeight));
}
