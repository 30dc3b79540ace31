/*
 * Tests the room registry alone, with no server or network, on a clock that the fixture moves by
 * hand. Each test starts with one room opened by ann, then issues tokens or enters and leaves, and
 * checks what the registry redeems, closes or lists.
 */
#include "server/rooms/RoomRegistry.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class RoomRegistryTest : public testing::Test {
protected:
    RoomRegistry::Clock::time_point time;
    // The lambda reads time at each call, so adding to that field moves the registry's clock.
    RoomRegistry registry{[this] { return time; }};
    const std::string room = registry.Open({.creatorId = "ann"}).value();
};

TEST_F(RoomRegistryTest, ATokenIsGoodOnceAndNotForLong) {
    const std::string replaced = registry.IssueToken(room, {"ann"}).value();
    const std::string anns = registry.IssueToken(room, {"ann"}).value();
    // Left unredeemed until the clock has moved, so that only its age can make it fail.
    const std::string bobs = registry.IssueToken(room, {"bob"}).value();

    EXPECT_FALSE(registry.Redeem(replaced));
    EXPECT_EQ(registry.Redeem(anns).value().guest.accountId, "ann");
    EXPECT_FALSE(registry.Redeem(anns));
    time += RoomRegistry::TokenLifetime + 1s;
    EXPECT_FALSE(registry.Redeem(bobs));
}

TEST_F(RoomRegistryTest, ClosesARoomOnlyWhenItHasStayedEmpty) {
    const auto isOpenAfter = [&](auto pause) {
        time += pause;
        registry.CloseAbandoned();
        return registry.Find(room) != nullptr;
    };
    registry.Enter(room, "ann");
    EXPECT_TRUE(isOpenAfter(1h));
    registry.Leave(room, "ann");
    // The hour with ann inside does not count: the empty time starts when she leaves. One second
    // short of EmptyLifetime keeps the room, and two more close it.
    EXPECT_TRUE(isOpenAfter(RoomRegistry::EmptyLifetime - 1s));
    EXPECT_FALSE(isOpenAfter(2s));
}

TEST_F(RoomRegistryTest, ListsOnlyTheRoomsThatSomeoneIsIn) {
    const std::string newer = registry.Open({.creatorId = "ann"}).value();
    const auto listed = [&] {
        std::vector<std::string> ids;
        for (const auto& listing : registry.List("", 20)) ids.push_back(listing.room->id);
        return ids;
    };
    EXPECT_TRUE(listed().empty());
    registry.Enter(room, "ann");
    EXPECT_EQ(listed(), std::vector{room});
    registry.Leave(room, "ann");
    registry.Enter(newer, "ann");
    EXPECT_EQ(listed(), std::vector{newer});
}

}  // namespace
