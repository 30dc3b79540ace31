/*
 * Places widgets and compares their edges in screen pixels, with y running upwards. The tests go
 * from single anchors through rows, columns and grids to labels and widgets that follow an object
 * in the world. Positions are read after a Frame, which brings the layout up to date with what was
 * changed before it.
 */
#include "engine/objects/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/WorldAnchor.h"
#include "support/WidgetTest.h"

namespace {

using LayoutTest = WidgetTest;

// Left, bottom, right and top, rounded to whole pixels so that the tests can compare them exactly.
Vector4 Edges(const RectTransform& widget) {
    return glm::round(Vector4(widget.ScreenRect().min, widget.ScreenRect().max));
}

TEST_F(LayoutTest, AnchorsFollowAResizedScreen) {
    const auto corner = AddBox(canvas).Size(200, 100).At(Anchor::TopRight, {-20, -40});
    // The four insets are left, top, right and bottom: half of 1920 less 30 gives the right edge
    // at 930, and 1080 less 20 the top at 1060.
    const auto half = AddBox(canvas).Span({0, 0}, {0.5f, 1}, {10, 20, 30, 40});
    Frame();
    EXPECT_EQ(Edges(*corner), Vector4(1700, 940, 1900, 1040));
    EXPECT_EQ(Edges(*half), Vector4(10, 40, 930, 1060));

    // Half the width halves sizes and margins alike: the box becomes 100 by 50 and stands 10 and
    // 20 from its corner.
    Screen::Current() = {.width = 960, .height = 720};
    Frame();
    EXPECT_EQ(Edges(*corner), Vector4(850, 650, 950, 700));
}

TEST_F(LayoutTest, RowsShareWhatIsLeftAndColumnsFitTheirContent) {
    const auto column = AddColumn(canvas, 10).At(Anchor::BottomLeft).Width(540).Padding(20);
    const auto row = AddRow(column, 20, Align::Stretch);
    const auto fixed = AddBox(row).Size(100, 50);
    const auto one = AddBox(row).Flex(1);
    // Hidden, so it takes up neither width nor a gap.
    AddBox(row).Size(999).Hidden();
    const auto two = AddBox(row).Flex(2);
    const auto grid = AddGrid(column, {.minCellWidth = 200, .cellHeight = 30, .spacing = 10});
    for (int i = 0; i < 3; ++i) AddBox(grid);
    Frame();

    EXPECT_EQ(Edges(*column), Vector4(0, 0, 540, 170));
    EXPECT_EQ(Edges(*fixed), Vector4(20, 100, 120, 150));
    // The padding leaves 500. Less the fixed 100 and two gaps of 20, 360 remain, shared 1 to 2 as
    // 120 and 240.
    EXPECT_EQ(Edges(*one), Vector4(140, 100, 260, 150));
    EXPECT_EQ(Edges(*two), Vector4(280, 100, 520, 150));
    // Two columns of at least 200 fit into 500, each (500 - 10) / 2 = 245 wide. Three boxes make
    // two rows, 70 high, so the column comes to 20 + 50 + 10 + 70 + 20 = 170.
    EXPECT_EQ(Edges(*AsWidget(grid.Object().Child(1))), Vector4(275, 60, 520, 90));
}

TEST_F(LayoutTest, ALongTextWrapsShrinksOrEndsInAnEllipsis) {
    const auto column = AddColumn(canvas).Width(300);
    const char* text = "A little too long a text";
    const auto wrapped = AddLabel(column, text).Wrapped();
    const auto shrunk = AddLabel(column, text);
    const auto cut = AddLabel(column, text).Ellipsized();
    Frame();

    // The wrapped label takes two lines. The plain one stays on one line and shrinks to show its
    // whole text, while the third keeps to the width by cutting.
    EXPECT_FLOAT_EQ(wrapped.Rect().Size().y, 2 * shrunk.Rect().Size().y);
    EXPECT_FALSE(shrunk->IsCutShort());
    EXPECT_TRUE(cut->IsCutShort());
    for (const auto& label : {wrapped, shrunk, cut}) EXPECT_LE(label->PreferredSize(300).x, 300.5f);
}

TEST_F(LayoutTest, LabelsFollowTheLanguageAndItsDirection) {
    const auto label = AddLabel(canvas, "common.cancel");
    Localization::SetLanguage("עברית");
    EXPECT_EQ(label->Text(), "ביטול");
    EXPECT_TRUE(label->IsRightToLeft());

    label->SetText("common.cancel");
    Localization::SetLanguage("Deutsch");
    EXPECT_EQ(label->Text(), "common.cancel") << "a plain text is never looked up";
    EXPECT_FALSE(label->IsRightToLeft());
}

TEST_F(LayoutTest, AWidgetFollowsAnObjectAndHidesBehindTheCamera) {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.tag = Camera::MainTag;
    eye.Add<Camera>().fieldOfView = 90;
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({5, 0, 10});
    AddButton(canvas, "here").Object().Add<WorldAnchor>(&target);
    Frame();
    // With a field of view of 90 degrees, half the screen's height covers 10 units at a depth of
    // 10. So 5 units are 270 of the 540 pixels.
    EXPECT_EQ(glm::round(Find("here")->rect.Center()), Vector2(960 + 270, 540));

    target.SetPosition({0, 0, -10});
    Frame();
    EXPECT_FALSE(Shows("here"));
    // The hidden button must not take touches at its old place either.
    EXPECT_FALSE(UiSystem::Current().IsOverUi({960 + 270, 540}));
}

}  // namespace
