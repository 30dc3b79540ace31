/*
 * Pins how a pose is packed for the network. Rotations are packed into one 32-bit integer and
 * unpacked again, with exact integers expected for the special inputs. Movement updates are tested
 * for their rounding, their size in bits, the layouts they refuse and what a bad body does to a
 * pose already held.
 */
#include <gmock/gmock.h>

#include "core/net/Message.h"
#include "online/protocol/MovementUpdate.h"
#include "online/protocol/PackedRotation.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PackedRotation, KeepsEveryRotationWithinAQuarterOfADegree) {
    for (float turn = 0; turn < 720; turn += 0.37f) {
        const Quaternion rotation = Math::Euler(turn, turn * 2.3f, turn * 5.1f);
        const Quaternion error = glm::inverse(rotation) * PackedRotation::Unpack(PackedRotation::Pack(rotation));
        // The vector part of the error has the length of the sine of half the angle, so twice that
        // is the angle in radians while it is small. A flipped sign of the quaternion does not
        // change it.
        ASSERT_LT(glm::degrees(2 * glm::length(Vector3(error.x, error.y, error.z))), 0.25f) << turn;
        ASSERT_EQ(PackedRotation::Pack(rotation), PackedRotation::Pack(-rotation));
    }
    // A zero, NaN or infinite quaternion packs to the same integer as the identity.
    EXPECT_EQ(PackedRotation::Pack({0, 0, 0, 0}), 0xE0080200);
    EXPECT_EQ(PackedRotation::Pack({-1, 0, 0, 0}), 0xE0080200);
    EXPECT_EQ(PackedRotation::Pack({0.70710677f, 0.70710677f, 0, 0}), 0x200803FF) << "a tie keeps the lower index";
    EXPECT_EQ(PackedRotation::Pack({NAN, 0, 0, 0}), 0xE0080200);
    EXPECT_EQ(PackedRotation::Pack({1, INFINITY, 0, 0}), 0xE0080200);
}

TEST(PackedRotation, IsOneIntegerInJsonAndNothingElse) {
    // These are 0xE0080200 and 0x200803FF of the test above, in decimal.
    EXPECT_EQ(ToJson(Quaternion(1, 0, 0, 0)), "3758621184");
    EXPECT_NEAR(FromJson<Quaternion>("537396223")->x, 0.7071f, 1e-4f);
    EXPECT_THAT([] { FromJson<Quaternion>("0.5"); },
                ThrowsMessage<JsonError>(HasSubstr("Expected a packed rotation, found Float. Replays saved before")));
    for (const char* text : {R"({"x":0})", "-1", "4294967296"}) EXPECT_THROW(FromJson<Quaternion>(text), JsonError);
}

TEST(MovementUpdate, OffsetsRoundToEvenAndArePinned) {
    // The halves fit a step of 0.0005: 0.00025 is 0.5 steps and goes to 0, 0.00075 is 1.5 and goes
    // to 2. Distances beyond 16 bits stop at the limits.
    const std::vector<std::pair<float, int>> cases{
        {0.00025f, 0}, {0.00075f, 2}, {20, 32767}, {-INFINITY, -32768}, {NAN, 0}};
    for (const auto& [distance, offset] : cases) EXPECT_EQ(MovementUpdate::ToOffset(distance), offset) << distance;
}

TEST(MovementUpdate, RefusesInvalidLayouts) {
    // The root takes 96 bits, each of the other 13 positions 48 and each rotation 32, which makes
    // 1168.
    EXPECT_EQ(MovementUpdate::BoneDataBits(14, 0x3FFF), 96 + 13 * 48 + 14 * 32);
    EXPECT_NO_THROW(MovementUpdate(32, 0xFFFFFFFF));
    // In turn: a bit beyond the last bone, a mask without bone 0, no bones at all, and more bones
    // than the mask has bits.
    for (const auto& [bones, mask] : std::vector<std::pair<int, uint32_t>>{{14, 0x4001}, {4, 0b10}, {0, 1}, {33, 1}}) {
        EXPECT_THROW(MovementUpdate(bones, mask), std::out_of_range) << bones;
    }
}

TEST(MovementUpdate, ABadBodyLeavesThePoseUntouched) {
    const auto body = [](int bones, uint32_t mask, float rootY, size_t bytesCut = 0) {
        MovementUpdate pose(bones, mask);
        pose.Positions[0].y = rootY;
        Message message;
        pose.WriteBody(message);
        return Message(message.AsDatagram().first(message.AsDatagram().size() - bytesCut));
    };
    MovementUpdate held(3, 0b011);
    held.Positions[0].y = 7;
    // 0b101 has as many bits set as 0b011, so that body has the right size and must be refused for
    // its mask.
    for (Message bad : {body(4, 0b011, 1), body(3, 0b101, 1), body(3, 0b011, NAN), body(3, 0b011, 1, 1), Message()}) {
        EXPECT_FALSE(held.TryReadBody(bad));
        EXPECT_EQ(held.Positions[0].y, 7);
    }
    Message good = body(3, 0b011, 1);
    EXPECT_TRUE(held.TryReadBody(good));
}
