/*
 * Assembles toggles, sliders, text fields and captioned rows from the basic widgets. The visible
 * parts are made first, because each control's constructor takes references to them; the control
 * then goes on the outermost object, and its first value is set last. For the toggle this makes
 * the whole row respond and not just the switch.
 */
#include "engine/ui/widgets/Fields.h"

#include "engine/ui/widgets/Basics.h"
#include "engine/ui/widgets/Dialog.h"

namespace {

constexpr float KnobSize = 46;
constexpr float KnobElevation = 5;
constexpr float TrackThickness = 14;

Widget<UiImage> AddKnob(SceneObject& parent) {
    return AddImage(parent, Theme::Current().surface, UiImage::FullyRound).Size(KnobSize).Raised(KnobElevation);
}

}  // namespace

Widget<Toggle> AddToggle(SceneObject& parent, std::string_view key) {
    const auto row = AddRow(parent).Named(std::string(key)).Height(Theme::Current().controlHeight);
    // The text takes the spare width and so pushes the switch to the end of the row.
    AddLabel(row, key).Flex();
    const auto track = AddImage(row, {}, UiImage::FullyRound).Size(104, 58);
    // The inset of 6 leaves 92 by 46 of the track: the knob's exact height, and 46 of sideways
    // travel.
    const auto knob = AddKnob(AddBox(track).Fill(6));

    const Widget toggle(row.Object().Add<Toggle>(*track, knob.Rect()));
    toggle->face = track;
    toggle->SetOn(false);
    return toggle;
}

Widget<Slider> AddSlider(SceneObject& parent, const SliderRange& range) {
    const Theme& theme = Theme::Current();
    const auto box = AddBox(parent, "Slider").Height(theme.controlHeight);
    // Half a knob is left free at both ends, so a knob centered on an end of the rail stays within
    // the box. A box 400 wide has a rail of 354.
    const auto rail =
        AddImage(box, theme.inset, UiImage::FullyRound).Span(Anchor::Left, Anchor::Right, {KnobSize / 2, 0});
    // Both anchors are at the same height, so the span gives the rail no thickness of its own.
    rail.Height(TrackThickness);
    const auto filled = AddImage(rail, theme.accent, UiImage::FullyRound).Fill();
    const auto knob = AddKnob(rail);
    knob->borderWidth = 7;
    knob->borderColor = theme.accent;

    const Widget slider(box.Object().Add<Slider>(range, rail.Rect(), filled.Rect(), knob.Rect()));
    slider->track = rail;
    slider->SetValue(range.min);
    return slider;
}

Widget<TextField> AddTextField(SceneObject& parent, std::string_view placeholderKey, int maxLength,
                               std::string_view icon) {
    const Theme& theme = Theme::Current();
    const auto box = AddImage(parent, theme.inset, theme.controlRadius).Named("TextField").Height(theme.controlHeight);
    box.Row(14).Padding({26, 0});
    box->borderColor = theme.accent;
    if (!icon.empty()) AddIcon(box, icon).Muted();
    const auto line = AddWidget<EditedLine>(box, "Line", theme.FontOf(TextRole::Body), theme.text).Flex();
    // `Fill` takes the placeholder out of layout and lays it over the line, in the place where
    // typed text appears.
    const auto placeholder = AddLabel(line, placeholderKey).Muted().Fill();

    const Widget field(box.Object().Add<TextField>(*line, *placeholder));
    field->face = box;
    field->SetMaxLength(maxLength);
    // Looked up once, here, so the field has to be created beneath its dialog for this to be set;
    // moving it there later has no effect.
    field->escapeAlsoGoesBack = parent.GetInParents<Dialog>() != nullptr;
    return field;
}

Widget<> AddFieldRow(SceneObject& parent, std::string_view key, float captionWidth) {
    const auto row = AddRow(parent).Height(Theme::Current().controlHeight);
    // A fixed width, unlike the toggle's flexible label, lines up the controls of rows below one
    // another.
    AddLabel(row, key).Width(captionWidth);
    return row;
}
