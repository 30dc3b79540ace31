/*
 * Operates the two color editors with simulated taps and drags and keeps the last color they
 * report. Listen turns a report into text, with "default" for an empty one, and runs a frame
 * before the tests look up widget positions. Setting up the picker must not count as a report.
 */
#include "cosmetics/colors/ColorEditorLayout.h"
#include "support/WidgetTest.h"

namespace {

using Choice = std::optional<SerializableColor>;

class ColorEditorsTest : public WidgetTest {
protected:
    void Listen(Event<Choice>& event) {
        event.Subscribe([this](Choice color) { heard = color ? color->ToHexString() : "default"; });
        Frame();
    }

    Widget<> column = AddColumn(canvas).Width(800);
    std::string heard = "nothing";
};

TEST_F(ColorEditorsTest, ThePickerTruncatesHoldsToItsEdgesAndResets) {
    const auto picker = AddColorPicker(column);
    Listen(picker->onColorChanged);
    picker->Initialize({1, 2, 3, 255}, SerializableColor{0, 0, 0x33, 0});
    EXPECT_EQ(heard, "nothing");

    const Vector2 middle = Find("ColorArea")->rect.Center();
    TapAt(middle);
    // Half of 255 is 127.5, cut to 7F. Blue stays at 33, as the area sets just red and green, and
    // alpha comes out as FF.
    EXPECT_EQ(heard, "#7F7F33FF");
    Drag(middle, {1900, 0});
    EXPECT_EQ(heard, "#FF0033FF");
    Drag(Find("ColorSlider")->rect.Center(), {1900, 0});
    EXPECT_EQ(heard, "#FF00FFFF");

    Tap("ResetColor");
    EXPECT_EQ(heard, "default");
    picker->SetBlue(0);
    EXPECT_EQ(heard, "#010200FF");
}

TEST_F(ColorEditorsTest, TheGradientSliderProjectsColorsOntoItsLine) {
    const auto gradient = AddGradientSlider(column);
    const Slider& slider = *gradient.Object().GetInChildren<Slider>();
    Listen(gradient->onColorChanged);
    gradient->Initialize({0, 0, 0, 255}, {200, 200, 0, 255}, {100, 0, 99, 255}, SerializableColor{255, 255, 255, 255});
    EXPECT_EQ(slider.Value(), 1);

    Tap("ColorSlider");
    EXPECT_EQ(heard, "#646400FF");
    Tap("ResetColor");
    EXPECT_EQ(heard, "default");
    // The default 100, 0, 99 is projected onto the line to 200, 200, 0: 100 * 200 / (200 * 200 +
    // 200 * 200) = 0.25.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);

    // Both ends share one color and differ in alpha, so the line has no length and the position is
    // 0.
    gradient->Initialize({9, 9, 9, 0}, {9, 9, 9, 255}, {}, {});
    EXPECT_EQ(gradient->GetNormalizedValue({200, 0, 0, 255}), 0);
}

}  // namespace
