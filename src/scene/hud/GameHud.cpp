/*
 * Builds the widgets of the game scene and returns references to them, grouped in views, for the
 * controllers to use. LayOutGameHud creates the main canvas and the toolbar, then passes toolbar
 * buttons to the functions that build the panels they belong to. Most panels start hidden, and few
 * handlers are attached here: the knob rails move their own knobs, and going back from the replay
 * clicks its toggle. The order of creation matters, because later widgets lie over earlier ones
 * and come first for Escape.
 */
#include "engine/ui/controls/TouchArea.h"
#include "gymnast/replay/ReplaySpeedCurve.h"
#include "scene/hud/CountAnimation.h"
#include "scene/hud/HudParts.h"

using HudParts::AddGlassStrip;
using HudParts::Margin;

namespace {

constexpr float ToolGap = 16;
constexpr float CornerButtonSize = 128;
constexpr float KnobSize = 84;
constexpr float FovKnobTravel = 461;
/// At each end of the replay's speed rail, for the rewind and fast-forward icons.
constexpr float SpeedIconRoom = 64;
constexpr float SpeedIconInset = 20;
constexpr int RecordSortOrder = 10;

Widget<Button> AddTool(SceneObject& parent, std::string_view icon, std::string name) {
    return AddIconButton(parent, icon, ButtonStyle::Glass).Named(std::move(name));
}

// Restart and Record are both made here and so share one corner and one size. Record starts
// hidden.
Widget<Button> AddCornerButton(SceneObject& canvas, std::string_view icon, std::string name) {
    return AddIconButton(canvas, icon, ButtonStyle::Glass, CornerButtonSize)
        .Named(std::move(name))
        .At(Anchor::BottomLeft, Vector2(2 * Margin));
}

/// An upright rail whose knob follows the finger, up to `travel` either side of its middle. `endRoom` more at each end
/// takes an icon, which so lies on the rail's glass and reads over any floor or sky.
Widget<UiImage> AddKnobRail(SceneObject& parent, std::string name, float travel, float endRoom = 0) {
    // The area is longer than the knob's travel, so the knob stays on the glass at either end. For
    // a travel of 461 and no end room the height is 2 * 461 + 84 + 24 = 1030: the knob's edge
    // reaches 461 + 42 = 503 from the middle, 12 short of the rail's end at 515.
    const Theme& theme = Theme::Current();
    const auto area =
        AddWidget<TouchArea>(parent, std::move(name)).Size(KnobSize + 32, 2 * (travel + endRoom) + KnobSize + 24);
    area.At(Anchor::Right, {-2 * Margin, 0}).Object().Add<UiImage>(theme.glass, UiImage::FullyRound);
    // The track is as long as the path of the knob's centre, and the short bar after it marks the
    // middle, where the offset is 0.
    AddImage(area, theme.onGlass.WithAlpha(0.35f), UiImage::FullyRound).Size(8, 2 * travel);
    AddImage(area, theme.onGlass.WithAlpha(0.7f), UiImage::FullyRound).Size(44, 6);
    const auto knob = AddImage(area, theme.surface, UiImage::FullyRound).Size(KnobSize).Raised(6);

    // Turns the finger's height into an offset from the rail's middle. On a rail 1030 high, 515
    // gives 0, and 1030 gives 515, which is clamped to 461. The knob's position is the only
    // result, so whoever needs the value reads it from the knob's rectangle in the view.
    const auto follow = [area, knob, travel](const PointerEvent& pointer) {
        const float height = area.Rect().ScreenToLocal(pointer.position).y - area.Rect().Size().y / 2;
        knob.Rect().anchoredPosition.y = std::clamp(height, -travel, travel);
    };
    // Following the press as well as the drag makes the knob jump to a tap anywhere on the rail.
    area->pressed.Subscribe(follow);
    area->dragged.Subscribe(follow);
    return knob;
}

void AddBanner(SceneObject& parent, std::string_view key) {
    AddLabel(AddGlassStrip(parent).At(Anchor::Top, {0, -2 * Margin}), key).OverScene();
}

SpawnChoiceView AddSpawnChoice(SceneObject& canvas) {
    const auto panel = AddBox(canvas, "SpawnChoice").Fill().Hidden();
    // Added before the banner and the Done button, so that these two lie over the buttons placed
    // in it later.
    const auto buttons = AddBox(panel).Fill();
    AddBanner(panel, "hud.choose_spawn");
    const auto done = AddButton(panel, "hud.done", ButtonStyle::Primary, "check").At(Anchor::Bottom, {0, 2 * Margin});
    return {panel.Object(), buttons.Object(), done.AlsoOnEscape()};
}

CameraPanelView AddCameraPanel(SceneObject& canvas, Button& open) {
    const auto panel = AddBox(canvas, "CameraPanel").Fill().Hidden();
    AddBanner(panel, "camera.hint");
    const auto knob = AddKnobRail(panel, "FieldOfView", FovKnobTravel);
    AddIcon(knob, "panorama_wide_angle");
    const auto row = AddRow(panel).At(Anchor::Bottom, {0, 2 * Margin});
    const auto reset = AddButton(row, "common.reset", ButtonStyle::Raised, "refresh");
    const auto done = AddButton(row, "hud.done", ButtonStyle::Primary, "check").AlsoOnEscape();
    return {open, panel.Object(), knob.Rect(), reset, done};
}

ReplayView AddReplayControls(SceneObject& owner, SceneObject& canvas, Button& toggle) {
    const auto panel = AddBox(canvas, "ReplayPanel").Fill().Hidden();
    // This panel has no Done button, so going back raises the toggle's own click and runs the same
    // handlers as a press on it.
    panel.Object().Add<BackHandler>().pressed.Subscribe([&toggle] { toggle.clicked.Raise(); });
    const auto knob = AddKnobRail(panel, "ReplaySpeed", 2 * ReplaySpeedCurve::SliderOffsetPerSpeed, SpeedIconRoom);
    const auto speed = AddLabel(knob, {}, TextRole::Button).Named("ReplaySpeedText");
    // The knob's parent is the touch area made by AddKnobRail. The icons go there and not on the
    // knob, so they stay in place while it moves.
    SceneObject& rail = *knob.Object().Parent();
    const Color ink = Theme::Current().onGlass;
    // Rewind is at the top, so a positive knob offset lies on the rewind side and a negative one
    // on the fast-forward side.
    AddIcon(rail, "fast_rewind").Tinted(ink).At(Anchor::Top, {0, -SpeedIconInset});
    AddIcon(rail, "fast_forward").Tinted(ink).At(Anchor::Bottom, {0, SpeedIconInset});

    // Belongs to the canvas and not to the panel, so it can show while the replay panel is hidden.
    // It is kept out of sight by its alpha and stays active.
    const auto notice = AddGroup(canvas, "VideoNotice").Fill();
    notice->alpha = 0;
    const auto noticeText =
        AddLabel(AddGlassStrip(notice).At(Anchor::Bottom, {0, 3 * Margin}).MaxSize(1400), {}, TextRole::Caption);

    // Has a canvas of its own under the owner, so hiding or fading the HUD canvas does not affect
    // it.
    const auto record =
        AddCornerButton(AddCanvas(owner, "Record Canvas", RecordSortOrder), "videocam", "Record").Hidden();
    return {toggle, panel.Object(), knob.Rect(), speed, record, notice, noticeText.OverScene()};
}

TutorialView AddLessonPanel(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    const auto panel = AddBox(canvas, "Lesson").Fill().Hidden();
    const auto card = AddImage(panel, theme.glass, theme.controlRadius).At(Anchor::Top, {0, -Margin}).Width(940);
    card.Column(8).Padding({theme.padding, theme.spacing});
    const auto title = AddLabel(card, {}, TextRole::Heading).Named("LessonTitle").Centered().OverScene();
    const auto hint = AddLabel(card, {}, TextRole::Caption).Named("LessonHint").Centered().Wrapped().OverScene();
    // An empty spacer that widens the gap between the hint and the progress track.
    AddBox(card).Height(2);
    const auto track = AddImage(card, theme.onGlass.WithAlpha(0.3f), UiImage::FullyRound).Height(12);
    // Starts out covering the whole track; whoever shows a lesson has to set the progress.
    const auto progress = AddImage(track, theme.accent, UiImage::FullyRound).Named("LessonProgress").Fill();

    const auto invitation = AddImage(panel, theme.accent, UiImage::FullyRound).At(Anchor::Bottom, {0, 7 * Margin});
    AddIcon(invitation.Row(14).Padding({32, 18}), "touch_app").Tinted(theme.onAccent);
    AddLabel(invitation, "lesson.try", TextRole::Button).Tinted(theme.onAccent);

    const auto previous = AddTool(panel, "skip_previous", "Previous");
    // Stands to the right of Home, which begins at the same margin: one control height for Home's
    // width, then the usual gap between tools.
    previous.At(Anchor::TopLeft, {Margin + theme.controlHeight + ToolGap, -Margin});
    constexpr float NextWidth = 300;
    const auto next = AddButton(panel, "lesson.next", ButtonStyle::Glass, "skip_next").Named("Next").Width(NextWidth);
    // The pivot is the button's centre, so scaling keeps it in place. The offset therefore
    // includes half the size: 150 plus the margin to the left, and half the control height plus
    // the margin down. This needs a fixed width, whatever the length of the text.
    next.At(Anchor::TopRight, -Vector2(NextWidth, theme.controlHeight) / 2.0f - Margin).Pivot(Anchor::Center);
    return {panel.Object(), title, hint, invitation.Object(), progress, previous, next};
}

CountAnimation& AddCounter(SceneObject& canvas) {
    // Both anchors are the same point, halfway across and 76% of the way up, so the counter keeps
    // its relative place on any screen shape.
    const auto place = AddBox(canvas, "Counter").Anchors({0.5f, 0.76f}, {0.5f, 0.76f});
    const auto number = AddLabel(place, {}, TextRole::Score).Named("Count").OverScene();
    const auto addOne = AddLabel(place, {}, TextRole::Score).Named("AddOne").OverScene().Tinted(Theme::Current().gold);
    addOne->SetText("+1");
    // Both texts show at once during the animation, so this one sits 84 below the number.
    addOne.Rect().anchoredPosition.y = -84;
    return place.Object().Add<CountAnimation>(*number, *addOne);
}

}  // namespace

Widget<UiImage> HudParts::AddGlassStrip(SceneObject& parent) {
    return AddImage(parent, Theme::Current().glass, UiImage::FullyRound).Row(12).Padding({28, 14});
}

GameHud LayOutGameHud(SceneObject& owner, const LevelAdjustmentsSO& adjustments) {
    GameHud hud;
    const auto canvas = AddCanvas(owner, "HUD");
    // The touch controls go in first, so the buttons and panels added afterwards lie over them.
    hud.controls = HudParts::AddTouchControls(canvas, adjustments);
    hud.count = AddCounter(canvas);

    hud.home = AddTool(canvas, "home", "Home").At(Anchor::TopLeft, {Margin, -Margin}).AlsoOnEscape();
    hud.restart = AddCornerButton(canvas, "replay", "Restart");
    const auto toolbar = AddRow(canvas, ToolGap).Named("Toolbar").At(Anchor::TopRight, Vector2(-Margin));
    hud.toolbar = toolbar.Object();
    // Drawn after Home, so that while a map is tested Escape leads back to its editor.
    hud.backToEdit =
        AddButton(toolbar, "hud.back_to_edit", ButtonStyle::Glass, "edit").Named("BackToEdit").AlsoOnEscape().Hidden();
    const auto replay = AddTool(toolbar, "slow_motion_video", "Replay");
    hud.spawn = AddTool(toolbar, "place", "Spawn");
    const auto camera = AddTool(toolbar, "3d_rotation", "Camera");
    const auto adjust = AddTool(toolbar, "tune", "Adjustments");
    const auto favorite = AddTool(toolbar, "star", "FavoriteButton");
    hud.settings = AddTool(toolbar, "settings", "Settings");
    // The order is a contract with HudButtons, which trims this list from the end: the first entry
    // is Home, and the first three are Home, Replay and Spawn. Restart and the way back to the
    // editor are left out, so the control locks do not switch them through this list.
    hud.gameButtons = {hud.home, replay, hud.spawn, camera, adjust, favorite, hud.settings};

    hud.tutorial = AddLessonPanel(canvas);
    hud.replay = AddReplayControls(owner, canvas, *replay);
    hud.spawnChoice = AddSpawnChoice(canvas);
    hud.camera = AddCameraPanel(canvas, *camera);
    hud.adjustments = HudParts::AddAdjustmentsPanel(owner, *adjust);
    hud.favorite = HudParts::AddFavoriteDialog(owner, *favorite);
    return hud;
}
