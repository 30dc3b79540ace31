/*
 * Queues raw input events and checks what game code can read frame by frame. Queued events take
 * effect when the next frame runs, so the tests queue, call NextFrame, then look.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

using Kind = InputEvent::Kind;

class InputTest : public testing::Test {
protected:
    void NextFrame() { engine.Simulate(0.5); }

    Engine engine;
};

TEST_F(InputTest, ATapWithinOneSlowFrameIsSeenToBeginAndToEnd) {
    Input::Queue({.kind = Kind::MouseDown, .position = {10, 20}, .time = 1.00});
    Input::Queue({.kind = Kind::MouseUp, .position = {10, 20}, .time = 1.05});
    NextFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    NextFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    // The duration comes from the event times, 1.05 - 1.00, not from the frames, which lie 0.5
    // seconds apart.
    EXPECT_NEAR(Input::Touches()[0].Duration(), 0.05, 1e-9);
    NextFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, MovesAddUpWithinAFrameAndLosingFocusCancels) {
    Input::Queue({.kind = Kind::FingerDown, .position = {0, 0}, .fingerId = 7});
    NextFrame();
    // A FingerDown with an id that is already down counts as a move. Positions 5 and 12 merge into
    // one delta of 12, measured from the previous frame's position.
    for (float x : {5.0f, 12.0f}) Input::Queue({.kind = Kind::FingerDown, .position = {x, 0}, .fingerId = 7});
    NextFrame();
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(12, 0));
    EXPECT_TRUE(Input::UsesTouchScreen());

    Input::Queue({.kind = Kind::FocusLost});
    NextFrame();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
}

TEST_F(InputTest, AKeyTypedIntoATextFieldNeverReachesTheGame) {
    Input::CaptureKeyboard(true);
    Input::Queue({.kind = Kind::KeyDown, .text = "R"});
    NextFrame();
    EXPECT_EQ(Input::Typing().size(), 1u);
    EXPECT_FALSE(Input::WasKeyPressed("R"));

    Input::CaptureKeyboard(false);
    // The first KeyUp belongs to a press the game never saw, so it reports no release. The other
    // two then take a frame each.
    for (Kind kind : {Kind::KeyUp, Kind::KeyDown, Kind::KeyUp}) Input::Queue({.kind = kind, .text = "R"});
    NextFrame();
    EXPECT_FALSE(Input::WasKeyReleased("R"));
    NextFrame();
    EXPECT_TRUE(Input::WasKeyPressed("R"));
    NextFrame();
    EXPECT_TRUE(Input::WasKeyReleased("R"));
}

}  // namespace
