/*
 * Sends taps, drags, wheel turns and keys to overlapping, turned, masked and scrolling widgets and
 * checks who reacts. Buttons made with AddLogged write their names into one list, so its contents
 * show both which control was clicked and in what order. The cases include controls that are
 * disabled, hidden or destroyed between two events.
 */
#include "engine/input/Input.h"
#include "support/WidgetTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

const Vector2 Middle(960, 540);

class TouchRoutingTest : public WidgetTest {
protected:
    Widget<Button> AddLogged(SceneObject& parent, const std::string& name) {
        // The name is captured by value because the handler outlives this call.
        return AddButton(parent, name).OnClick([this, name] { clicks.push_back(name); });
    }

    std::vector<std::string> clicks;
};

TEST_F(TouchRoutingTest, ATouchReachesOnlyTheTopControl) {
    const auto front = AddGroup(AddCanvas("Front", 1)).Fill();
    const auto top = AddLogged(front, "top");
    AddLogged(canvas, "bottom").Size(600);
    const auto middle = AddLogged(canvas, "middle").Size(400);

    TapAt(Middle);
    // A disabled button still stops the touch, so the second tap clicks nothing.
    top->SetInteractable(false);
    TapAt(Middle);
    EXPECT_THROW(VisibleWidgets::PointToTap("bottom"), std::runtime_error);
    // Now touches pass through the front group, button and all, and reach "middle" on the canvas
    // behind it.
    front->blocksTouches = false;
    TapAt(Middle);
    middle.Hidden();
    TapAt(Middle);
    // A panel has no click of its own but covers the button, so the fifth tap adds nothing to the
    // list.
    AddPanel(canvas).Size(200);
    TapAt(Middle);

    EXPECT_THAT(clicks, ElementsAre("top", "middle", "bottom"));
    EXPECT_TRUE(UiSystem::Current().IsOverUi(Middle));
    EXPECT_FALSE(UiSystem::Current().IsOverUi({10, 10}));
}

TEST_F(TouchRoutingTest, TouchesFollowScaleTurnAndMasks) {
    const auto mask = AddBox(canvas).Size(1000, 600).Masked();
    SceneObject& button = AddLogged(mask, "button").Size(400, 50);
    button.SetLocalScale(Vector3(2));
    button.SetLocalRotation(Math::Euler(0, 0, 90));

    // Scaled and turned, the button is 100 wide and 800 high. The first point lies beside it,
    // though inside its unturned shape. The second lies on it, but 350 up is beyond the mask's
    // half height of 300.
    for (const Vector2& offset : {Vector2(150, 0), Vector2(0, 350)}) TapAt(Middle + offset);
    EXPECT_THAT(clicks, IsEmpty());
    // Within the mask and on the button; without the scale, both 40 across and 280 up would miss
    // it.
    TapAt(Middle + Vector2(40, 280));
    EXPECT_THAT(clicks, ElementsAre("button"));
}

TEST_F(TouchRoutingTest, AFingerThatLeavesOrIsCancelledDoesNotClick) {
    AddLogged(canvas, "button").Size(200);
    Drag(Middle, Middle + Vector2(400, 0));
    // What counts is where the touch began: this one began on the button, the next one outside it.
    EXPECT_TRUE(UiSystem::Current().OwnsTouch(0));
    Drag(Middle + Vector2(400, 0), Middle);
    EXPECT_FALSE(UiSystem::Current().OwnsTouch(0));
    Send({Kind::FingerDown, Middle});
    Send({Kind::FocusLost});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(TouchRoutingTest, AScrollViewTakesADragOverGlidesAndStopsAtItsEnds) {
    const auto view = AddScrollView(canvas).Size(600);
    for (int i = 0; i < 40; ++i) AddLogged(view->Content(), std::to_string(i));

    Drag(Middle - Vector2(0, 200), Middle + Vector2(0, 200));
    // The content follows the finger, give or take a little, and the speed at release then carries
    // it on.
    EXPECT_NEAR(view->Offset(), 400, 45);
    engine.Advance(0.2);
    EXPECT_GT(view->Offset(), 600) << "it glides on";

    TapAt(Middle);
    const float stopped = view->Offset();
    engine.Advance(0.5);
    EXPECT_EQ(view->Offset(), stopped);
    EXPECT_THAT(clicks, IsEmpty()) << "neither the drag nor the touch that stops it is a click";

    // The wheel event holds its amount where other events hold a position, so the mouse is first
    // moved over the view. The turn is far larger than the way left and must stop at 0.
    Send({Kind::MouseMove, Middle});
    Send({Kind::Wheel, {0, 100}});
    engine.Advance(1);
    EXPECT_EQ(view->Offset(), 0);
    Drag(Middle, Middle - Vector2(0, 250));
    // Past its start the view gives way only while it is pulled.
    EXPECT_LT(view->Offset(), -20);
    engine.Advance(1);
    EXPECT_EQ(view->Offset(), 0) << "it springs back";
    Tap("1");
    EXPECT_THAT(clicks, ElementsAre("1"));
}

TEST_F(TouchRoutingTest, EscapeClosesWhatIsOpenFromTheTopDown) {
    AddLogged(canvas, "back").AlsoOnEscape();
    const auto dialog = AddDialog(canvas, "Title");
    AddDropdown(dialog->Body(), {"first", "second"});
    dialog->Open();
    engine.Advance(0.3);
    Tap("Dropdown");
    engine.Advance(0.3);
    // An assertion, since the rest means nothing if the list did not open.
    ASSERT_TRUE(Shows("second"));

    // Each press closes one layer: the list, then the dialog. The back button gets its turn once
    // nothing is open above it.
    Press("Escape");
    EXPECT_FALSE(Shows("second"));
    EXPECT_TRUE(dialog->IsOpen());
    Press("Escape");
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_THAT(clicks, IsEmpty());
    Press("Escape");
    EXPECT_THAT(clicks, ElementsAre("back"));
}

TEST_F(TouchRoutingTest, AControlMayDestroyItselfUnderTheFinger) {
    const auto button = AddButton(canvas, "gone");
    // The button is destroyed from within its own click, while the touch is still being handled.
    button.OnClick([&] { button.Object().Destroy(); });
    Tap("gone");
    const auto held = AddLogged(canvas, "held");
    Frame();
    Send({Kind::MouseDown, Middle});
    // Destroyed between press and release: the move and the release that follow must find no
    // control and cause no click.
    held.Object().Destroy();
    Send({Kind::MouseMove, Middle + 50.0f});
    Send({Kind::MouseUp, Middle});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(VisibleWidgets::List(), IsEmpty());
}

}  // namespace
