/*
 * Lays out the touch controls: a slider zone on the right, a release zone on the left, and a
 * pommel zone on either side. AddTouchControls places the zones and gives them their
 * UIInteractionZone, which decides while the game runs whether the zone is visible; the Fill
 * functions then add figures, icons and hints. Where touch and desktop players need different
 * hints, both sets are built and ByDevice switches between them.
 */
#include "engine/input/Input.h"
#include "gymnast/DesktopKeys.h"
#include "scene/hud/HudParts.h"
#include "scene/hud/UIInteractionZone.h"

namespace {

using ZoneType = UIInteractionZone::ZoneType;

/// Shows its first child to a player with a touch screen, and its second to one with a mouse and keys.
class ByDevice final : public Component {
    // Checked each frame, so the hints change over when the player switches device in the middle
    // of a game. The object needs at least two children, the touch one first.
    void Update() override {
        Object().Child(0).SetActive(Input::UsesTouchScreen());
        Object().Child(1).SetActive(!Input::UsesTouchScreen());
    }
};

struct DeviceCaptions {
    Widget<> touch;
    Widget<> desktop;
};

// The place must be empty beforehand, because ByDevice finds the columns by index. Braced
// initialisers are evaluated from left to right, so the touch column becomes child 0 and the
// desktop column child 1. The touch column stays hidden until ByDevice first updates.
DeviceCaptions AddDeviceCaptions(const Widget<>& place, Align across = Align::Center) {
    constexpr float LineGap = 12;
    const DeviceCaptions captions{AddColumn(place.Column(), LineGap, across).Hidden(),
                                  AddColumn(place, LineGap, across)};
    place.Object().Add<ByDevice>();
    return captions;
}

Widget<Label> AddCaption(SceneObject& parent, std::string_view key) {
    return AddLabel(parent, key, TextRole::Caption).Centered().OverScene();
}

/// Shows a key as it is printed on the keyboard. Letters and arrows read the same everywhere; the space bar's name is a
/// word of the player's language.
void AddKeycap(SceneObject& parent, std::string_view key) {
    const auto cap =
        AddImage(parent, Theme::Current().surface, 10).Row().Padding({14, 4}).MinSize(44).Justified(Align::Center);
    if (key == DesktopKeys::Release) {
        AddLabel(cap, "hud.space_key", TextRole::Caption);
    } else {
        // Sets the text directly instead of passing a key, so the keycap is not looked up as a
        // translation.
        AddLabel(cap, {}, TextRole::Caption)->SetText(key);
    }
}

void AddKeyHint(SceneObject& parent, std::string_view key, std::string_view actionKey) {
    const auto strip = HudParts::AddGlassStrip(parent).Padding({20, 9, 24, 9});
    AddKeycap(strip, key);
    AddCaption(strip, actionKey);
}

void AddGestureHint(SceneObject& parent, std::string_view gestureKey, std::string_view actionKey) {
    const auto strip = HudParts::AddGlassStrip(parent).Padding({24, 10});
    AddCaption(strip, gestureKey).Tinted(Theme::Current().gold);
    AddCaption(strip, actionKey);
}

/// A body shape of the slider: where it lies, and the directions of arm, trunk, thigh and shin from the shoulder on,
/// in degrees from the right.
struct Shape {
    std::string_view key;
    // From 0 at the top of the zone to 1 at its bottom.
    float sliderValue;
    float arm, trunk, thigh, shin;
};

// For "hud.straight" the arm points up at 90 degrees, and trunk, thigh and shin all point down at
// -90, which makes one vertical line.
constexpr Shape Shapes[] = {
    {"hud.layout", 0.07f, 125, -75, -110, -125},
    {"hud.straight", 0.3f, 90, -90, -90, -90},
    {"hud.piked", 0.6f, 5, -115, 10, 10},
    {"hud.tucked", 0.92f, -25, -105, 35, -85},
};

void AddFigure(SceneObject& parent, const Shape& shape) {
    constexpr float Thickness = 7;
    const Color ink = Theme::Current().onGlass;
    const auto figure = AddBox(parent, "Figure").Size(64, 84);
    // Draws a limb and returns its far end, where the next one can start. In the straight shape
    // the trunk runs from (-5, 16) to (-5, -7) and the thigh goes on to (-5, -25).
    const auto addLimb = [&](const Vector2& from, float degrees, float length) {
        const Vector2 reach = Vector2(std::cos(degrees * Math::DegToRad), std::sin(degrees * Math::DegToRad)) * length;
        // Half the thickness is added beyond both ends for the round caps, so limbs that meet at a
        // joint overlap instead of leaving a notch. A trunk of 23 is drawn 30 long.
        const auto limb = AddImage(figure, ink, UiImage::FullyRound).Size(length + Thickness, Thickness);
        // The image is placed by its middle and turned about it, hence half the reach.
        limb.Rect().anchoredPosition = from + reach / 2.0f;
        limb.Object().SetLocalRotation(Math::Euler(0, 0, degrees));
        return from + reach;
    };
    const Vector2 shoulder(-5, 16);
    // The head keeps the same offset from the shoulder in every shape.
    AddImage(figure, ink, UiImage::FullyRound).Size(15).Rect().anchoredPosition = shoulder + Vector2(7, 11);
    addLimb(shoulder, shape.arm, 25);
    // Read from the inside out: trunk from the shoulder, thigh from the hip, shin from the knee.
    addLimb(addLimb(addLimb(shoulder, shape.trunk, 23), shape.thigh, 18), shape.shin, 18);
}

void FillSliderZone(SceneObject& zone) {
    for (const Shape& shape : Shapes) {
        // Anchors grow upwards while the slider's value grows downwards. The layout shape at 0.07
        // is anchored at 0.93 of the zone's height, and the tucked one at 0.92 is near the bottom,
        // at 0.08.
        const float height = 1 - shape.sliderValue;
        const auto row = AddRow(zone, 8).Span({0, height}, {1, height}, {16, 0});
        AddFigure(row, shape);
        AddCaption(row, shape.key).Aligned(TextAlign::Left).Flex();
    }
    // The pivot is the box's top right corner, so the hints grow down and to the left from a point
    // 24 units under the zone and 100 beyond its right edge.
    const auto below = AddBox(zone).At(Anchor::BottomRight, {100, -24}).Pivot(Anchor::TopRight);
    const auto [touch, desktop] = AddDeviceCaptions(below, Align::End);
    AddGestureHint(touch, "hud.double_tap", "hud.lock");
    AddGestureHint(desktop, "hud.move_mouse", "hud.arms");
}

void FillReleaseZone(SceneObject& zone) {
    const auto [touch, desktop] = AddDeviceCaptions(AddBox(zone).Span(Anchor::Left, Anchor::Right, {16, 0}));
    AddIcon(touch, "touch_app", 80).OverScene();
    AddKeycap(desktop, DesktopKeys::Release);
    // These two captions hold for either device, so both columns get them, under the icon or the
    // keycap.
    for (const Widget<>& column : {touch, desktop}) {
        AddCaption(column, "hud.tap_release");
        AddCaption(column, "hud.hold_twist");
    }

    // The negative offset puts the legend below the zone, so the zone's bottom inset has to leave
    // room for it. It is a box of its own because a ByDevice serves just one pair of columns.
    const auto beside = AddBox(zone).At(Anchor::BottomLeft, {70, -262});
    const auto [touchLegend, keyLegend] = AddDeviceCaptions(beside, Align::Start);
    AddGestureHint(touchLegend.Padding({340, 0, 0, 0}), "hud.hold", "hud.straddle");
    const auto upperKeys = AddRow(keyLegend, 12);
    AddKeyHint(upperKeys, DesktopKeys::Twist, "hud.twist");
    AddKeyHint(upperKeys, DesktopKeys::Straddle, "hud.straddle");
    const auto lowerKeys = AddRow(keyLegend, 12);
    AddKeyHint(lowerKeys, DesktopKeys::Restart, "hud.restart");
    AddKeyHint(lowerKeys, DesktopKeys::LockShoulders, "hud.lock");
}

// The move's caption is the same on both devices, but touch players see it beside the double tap
// gesture and desktop players beside the thumb's own key.
void FillPommelZone(SceneObject& zone, const DesktopKeys::Thumb& thumb, std::string_view handKey,
                    std::string_view moveKey) {
    const auto [touch, desktop] = AddDeviceCaptions(AddBox(zone).Span(Anchor::Left, Anchor::Right, {16, 0}));
    AddIcon(touch, "open_with", 80).OverScene();
    AddKeycap(desktop, thumb.label);
    for (const Widget<>& column : {touch, desktop}) AddCaption(column, handKey);

    const auto below = AddDeviceCaptions(AddBox(zone).At(Anchor::Bottom, {0, -24}).Pivot(Anchor::Top));
    AddGestureHint(below.touch, "hud.double_tap", moveKey);
    AddKeyHint(below.desktop, thumb.doubleTap, moveKey);
}

/// Runs from where the thumb came down to where it is.
RectTransform& AddSwipeIndicator(SceneObject& parent) {
    const Color ink = Theme::Current().onGlass;
    // The fill is at 40 percent opacity and the border keeps the full ink, so the scene shows
    // through while the outline stays clear.
    const auto trail = AddImage(parent, ink.WithAlpha(0.4f), UiImage::FullyRound).Named("Swipe").Hidden();
    trail->borderWidth = 2;
    trail->borderColor = ink;
    return trail.Rect();
}

}  // namespace

TouchControlsView HudParts::AddTouchControls(SceneObject& canvas, const LevelAdjustmentsSO& adjustments) {
    const auto group = AddGroup(canvas, "Controls").Fill();
    // Starts transparent, and the returned view gives the caller the group to fade in.
    group->alpha = 0;
    // Returns the zone unplaced, for the caller to position. The UIInteractionZone is handed the
    // image and the adjustments by reference, so both must outlive it.
    const auto addZone = [&](ZoneType type, std::string name) {
        const auto zone = AddImage(group).Named(std::move(name));
        zone.Object().Add<UIInteractionZone>(type, *zone, adjustments);
        return zone;
    };
    FillSliderZone(addZone(ZoneType::Slider, "SliderZone").Span({0.775f, 0.1f}, {1, 0.9f}, {0, 0, 125, 0}));
    FillReleaseZone(addZone(ZoneType::TwistRelease, "ReleaseZone").Span({0, 0}, {0.25f, 1}, {125, 225, 0, 300}));
    // The pommel zones may overlap the slider and release zones, because UIInteractionZone shows
    // one pair or the other.
    FillPommelZone(addZone(ZoneType::PommelLeft, "LeftPommelZone").At(Anchor::Left, {200, 0}).Size(300),
                   DesktopKeys::LeftThumb, "hud.left_hand", "hud.flairs");
    FillPommelZone(addZone(ZoneType::PommelRight, "RightPommelZone").At(Anchor::Right, {-200, 0}).Size(300),
                   DesktopKeys::RightThumb, "hud.right_hand", "hud.handstand");
    return {group, AddSwipeIndicator(group), AddSwipeIndicator(group)};
}
