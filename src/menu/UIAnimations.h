#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

/// The menu's movements: the start buttons, the sliding screens, the turning camera and the bump of a tapped cell.
class UIAnimations final : public Component {
public:
    static constexpr float AnimationDuration = 0.8f;
    static constexpr float UnselectedIconScale = 0.75f;

    struct View {
        std::vector<SceneObject*> startButtons;  ///< The first one carries the animation of them all.
        SceneObject* tutorialButton = nullptr;
        RectTransform* mapPanel = nullptr;
        RectTransform* onlinePanel = nullptr;
        SceneObject* camera = nullptr;
    };

    explicit UIAnimations(View view) : view(std::move(view)) {}

    /// The tutorial button then pulses until the tutorial has been played.
    void StartMenuAnimation();
    void MapAnimation();
    void OnlineAnimation();
    void CloseOnlineAnimation();
    /// Enlarges the icon of the chosen tab and shrinks the one before.
    void MapButtonIcon(SceneObject& icon);
    void MapClickAnimation(SceneObject& cell);

private:
    void Awake() override { StartMenuAnimation(); }

    View view;
    Ref<SceneObject> lastIcon;
};
