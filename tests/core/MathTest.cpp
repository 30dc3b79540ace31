/*
 * Checks the rotation helpers by where they send known axes, not by quaternion components. The
 * first test pins the turning order and handedness. The second relies on that conversion to read
 * angles back, and the third covers directions for which no unique rotation exists.
 */
#include <gtest/gtest.h>

#include "core/math/Rotation.h"

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYInALeftHandedWorld) {
    ExpectNear(Math::Euler(0, 90, 0) * Axis::Forward, Axis::Right);
    ExpectNear(Math::Euler(90, 0, 0) * Axis::Forward, -Axis::Up);
    ExpectNear(Math::Euler(0, 0, 90) * Axis::Right, Axis::Up);
    // Z takes right to up, X takes that to forward, and Y takes that to right.
    ExpectNear(Math::Euler(90, 90, 90) * Axis::Right, Axis::Right);
}

TEST(MathTest, EulerAnglesComeBackWithinAFullCircle) {
    // At a pitch of 90 degrees Y and Z turn about one line, so just their difference survives: 50
    // and 20 come back as 30 and 0. A pitch of 180 returns as half turns about Y and Z.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, -90, 0}, {0, 270, 0}},   {{0, 180, -110}, {0, 180, 250}}, {{-30, 20, 10}, {330, 20, 10}},
        {{180, 0, 0}, {0, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},     {{0, 0, 360}, {0, 0, 0}},
    };
    for (const auto& [given, expected] : cases) ExpectNear(Math::EulerAngles(Math::Euler(given)), expected, 0.05f);
}

TEST(MathTest, RotationsBetweenDirectionsSurviveTheDegenerateCases) {
    const Vector3 slanted = glm::normalize(Vector3(1, 2, -3));
    for (const Vector3& to : {slanted, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        ExpectNear(Math::FromToRotation(Axis::Up, to) * Axis::Up, to);
        ExpectNear(Math::LookRotation(to) * Axis::Forward, to);
    }
    EXPECT_NEAR((Math::LookRotation(slanted) * Axis::Right).y, 0, 1e-6);
    EXPECT_EQ(Math::LookRotation({}), Quaternion());
    EXPECT_EQ(Math::Normalized(Vector3(0.00001f, 0, 0)), Vector3(0));
}

}  // namespace
