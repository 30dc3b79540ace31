#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Widgets.h"

class CountAnimation;

namespace Velmora::Domain {
class ColorPickerController;
class LevelAdjustmentsSO;
}  // namespace Velmora::Domain

// The widgets of the game scene that its controllers work with. The layout functions decide how they look.

struct TouchControlsView {
    Ref<CanvasGroup> group;  ///< The zones and their captions.
    Ref<RectTransform> leftIndicator;
    Ref<RectTransform> rightIndicator;
};

struct SpawnChoiceView {
    Ref<SceneObject> panel;
    Ref<SceneObject> buttons;  ///< Takes the buttons that float over the map.
    Ref<Button> done;
};

struct CameraPanelView {
    Ref<Button> open;
    Ref<SceneObject> panel;
    Ref<RectTransform> fovKnob;
    Ref<Button> reset;
    Ref<Button> done;
};

struct ReplayView {
    Ref<Button> toggle;
    Ref<SceneObject> panel;
    Ref<RectTransform> speedKnob;
    Ref<Label> speedText;
    Ref<Button> record;
    Ref<CanvasGroup> notice;  ///< Says what became of a video.
    Ref<Label> noticeText;
};

struct TutorialView {
    /// The Previous button goes back a lesson from the demonstration, and from the challenge shows the demonstration
    /// again.
    static constexpr std::string_view PreviousLessonIcon = "skip_previous";
    static constexpr std::string_view WatchAgainIcon = "ondemand_video";
    /// The Next button of the last lesson ends the course.
    static constexpr std::string_view NextKey = "lesson.next";
    static constexpr std::string_view NextIcon = "skip_next";
    static constexpr std::string_view FinishKey = "hud.done";
    static constexpr std::string_view FinishIcon = "check";

    Ref<SceneObject> panel;
    Ref<Label> title;
    Ref<Label> hint;
    Ref<SceneObject> invitation;
    Ref<UiImage> progress;
    Ref<Button> previous;
    Ref<Button> next;
};

struct FavoriteView {
    Ref<Dialog> dialog;
    Ref<TextField> name;
    Ref<Button> save;
};

struct AdjustmentsView {
    struct Amount {
        Ref<Slider> slider;
        Ref<Label> value;
    };
    struct Stepper {
        Ref<Button> previous;
        Ref<Label> value;
        Ref<Button> next;
    };

    Ref<Button> open;
    Amount gravity;
    Amount barTension;
    Stepper sky;
    Stepper background;
    Ref<Velmora::Domain::ColorPickerController> primaryColor;
    Ref<Velmora::Domain::ColorPickerController> secondaryColor;
};

struct GameHud {
    Ref<SceneObject> toolbar;  ///< The row of round buttons at the top right.
    /// The buttons of play. A lesson keeps the first, and the test of a map the first three.
    std::vector<Ref<Button>> gameButtons;
    Ref<Button> home;
    Ref<Button> spawn;
    Ref<Button> settings;  ///< Its dialog is the menu's, and is added from above.
    Ref<Button> restart;
    Ref<Button> backToEdit;
    Ref<CountAnimation> count;

    TouchControlsView controls;
    SpawnChoiceView spawnChoice;
    CameraPanelView camera;
    ReplayView replay;
    TutorialView tutorial;
    FavoriteView favorite;
    AdjustmentsView adjustments;
};

/// Builds all of it on canvases that live with the owner.
GameHud LayOutGameHud(SceneObject& owner, const Velmora::Domain::LevelAdjustmentsSO& adjustments);
