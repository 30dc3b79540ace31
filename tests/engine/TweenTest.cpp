/*
 * Checks easing curves against known values, then follows tweens through delay, completion,
 * looping and the death of the object they belong to.
 */
#include "engine/objects/Tween.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

TEST(TweenTest, CurvesMatchTheirPublishedValues) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InOutSine, 0.25f, 0.1464f},  {Ease::InBack, 0.5f, -0.0877f},
        {Ease::OutBack, 0.5f, 1.0877f},   {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutElastic, 1, 1},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4);
}

TEST(TweenTest, ATweenWaitsRunsChainsAndEndsWithItsObject) {
    Engine engine;
    SceneObject& object = SceneObject::Create("Button");
    float pulse = -1;
    const auto startPulse = [&] {
        Tween::Value(object, 0.0f, 1.0f, 1, [&](float value) { pulse = value; }, {.loop = TweenLoop::PingPong});
    };
    Tween::Scale(object, Vector3(3), 1, {.delay = 1, .onComplete = startPulse});

    engine.Advance(1.5);
    // After the delay of 1 second the tween is halfway, between scale 1 and 3.
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-4);
    engine.Advance(0.5 + 1.2);
    EXPECT_EQ(object.LocalScale().x, 3);
    // The scale ends at second 2 and its completion starts the pulse. After 1.2 seconds that has
    // risen to 1 and come back by 0.2.
    EXPECT_NEAR(pulse, 0.8, 1e-4);

    object.Destroy();
    engine.Advance(0.5);
    // Destroying the object ends its tween, so the value stays where it was.
    EXPECT_NEAR(pulse, 0.8, 1e-4);
}

}  // namespace
