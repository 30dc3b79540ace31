/*
 * Checks that a chosen look reaches the figures that should wear it: the menu's model, the
 * player's own avatar in solo play, both again after a relaunch, and another player's avatar in a
 * room. The first two tests drive games by commands and taps against the fixture's server and
 * compare the names of the worn scene objects. The last one runs a game without that server and
 * compares object pointers instead, to see which parts the menu's model builds anew.
 */
#include <gmock/gmock.h>

#include "cosmetics/screens/UIPlayerModel.h"
#include "menu/MenuPlayer.h"
#include "online/Player.h"
#include "support/GameProcess.h"
#include "support/TestServer.h"

namespace {

using namespace MenuPlayer;

/// The name of the part of that category which the object's figure wears.
std::string PartOf(const Player& player, CharacterCategory category) {
    // A category without an entry and an entry without an object both give an empty name, so a
    // test fails on the comparison instead of on a null pointer.
    const auto found = player.CosmeticInstances().find(category);
    const SceneObject* part = found == player.CosmeticInstances().end() ? nullptr : found->second.Get();
    return part ? part->name : "";
}

/// A look taken from the shop, on every figure that should wear it.
class LookEverywhereTest : public testing::Test {
protected:
    /// The party hat, which the shop puts on at once.
    static void TakeTheHat(Driven& who) {
        AwaitSignIn(who);
        for (const char* label : {"Shop", "Get it", "Back"}) TapSoon(who, label);
    }

    std::string ShownInTheMenu(CharacterCategory category) {
        const auto* model = World::Current().FindFirst<UIPlayerModel>();
        const SceneObject* part = model ? model->PartOf(category) : nullptr;
        return part ? part->name : "";
    }

    const Player* OwnAvatar() {
        const auto* player = World::Current().FindFirst<Player>();
        // Looks at the first Player found and gives null when that one is not the local owner's.
        // That suits solo play; in a room the first one found may be somebody else.
        return player && player->identity.IsLocalOwner ? player : nullptr;
    }

    // As a member of the fixture it outlives the games, which are locals of the test bodies.
    TestServer server;
};

TEST_F(LookEverywhereTest, TheLookIsWornInSoloPlayAndAfterARestart) {
    LocalGame game{server.OptionsForGame()};
    TakeTheHat(game);
    EXPECT_EQ(ShownInTheMenu(CharacterCategory::HAT), "partyHat");

    game.Do("map High Bar");
    game.Do("step 1");
    ASSERT_TRUE(OwnAvatar());
    EXPECT_EQ(PartOf(*OwnAvatar(), CharacterCategory::HAT), "partyHat");

    // The hat is not taken again after this, so what shows from here on must have outlasted the
    // first run.
    game.Relaunch();
    game.Do("step 1");
    EXPECT_EQ(ShownInTheMenu(CharacterCategory::HAT), "partyHat");
    game.Do("map High Bar");
    game.Do("step 1");
    EXPECT_EQ(PartOf(*OwnAvatar(), CharacterCategory::HAT), "partyHat");
}

TEST_F(LookEverywhereTest, AnotherPlayerSeesTheLookInARoom) {
    // Gives the host a data folder of its own, so the two players do not share a save. Declared
    // before the host, it is removed after the host has gone.
    const TemporaryFolder hostsData;
    GameProcess host(hostsData.Path(), server.FlagsForGame());
    LocalGame game{server.OptionsForGame()};
    const auto until = [&](const std::function<bool()>& condition) {
        return game.WaitUntil(
            [&] {
                // The host is a process of its own that advances on command. Without this step it
                // would stand still while the game waits for something that the host has to do.
                host.Do("step 0.02");
                return condition();
            },
            60);
    };
    const auto tap = [&](Driven& who, const std::string& label) {
        // The tap is repeated until the game reports it as done, because the button may not be
        // there yet. The step afterwards gives the screen time to change before the next tap.
        const bool tapped = until([&] { return who.Ask("tap " + label)["ok"] == true; });
        who.Do("step 0.7");
        return tapped;
    };
    ASSERT_TRUE(until([&] { return host.State()["signedIn"] == true && game.State()["signedIn"] == true; }));
    for (const char* label : {"Shop", "Get it", "Back", "Online", "CreateRoom", "High Bar"}) {
        ASSERT_TRUE(tap(host, label)) << label;
    }
    // The host has to be in its room before the other game looks for that room in the list.
    ASSERT_TRUE(until([&] { return host.State()["players"] == 1; }));

    ASSERT_TRUE(tap(game, "Online") && tap(game, "High Bar"));
    ASSERT_TRUE(until([&] { return game.State()["players"] == 2; }));
    // Keyed by whether the avatar is this game's own, so with two players false holds the host's
    // hat and true holds this player's.
    std::map<bool, std::string> hats;
    for (const auto& [id, player] : game->Network().hub.Players()) {
        if (player) hats[player->identity.IsLocalOwner] = PartOf(*player, CharacterCategory::HAT);
    }
    EXPECT_EQ(hats[false], "partyHat") << "the host's hat";
    // Rules out that the hat is simply put on every avatar.
    EXPECT_NE(hats[true], "partyHat") << "this player took nothing";
}

}  // namespace

namespace {

TEST(UIPlayerModelTest, TheMenusFigureRebuildsOnlyWhatChanged) {
    LocalGame game;
    game.Do("step 0.5");
    auto& model = *World::Current().FindFirst<UIPlayerModel>();
    CharacterSelectionSO& selection = game->Stores().characterSelection;
    // Takes a snapshot of the object pointers. An equal pointer later on means that the part was
    // kept, a different one that it was built anew.
    const auto parts = [&] {
        std::map<CharacterCategory, const SceneObject*> shown;
        for (const CharacterCategory category : AllCharacterCategories) shown[category] = model.PartOf(category);
        return shown;
    };
    const auto before = parts();
    EXPECT_EQ(before.at(CharacterCategory::BODY)->name, "maleSinglet");

    selection.SelectPreviewCosmeticItem(CharacterCategory::HAT, 5);
    auto after = parts();
    EXPECT_EQ(after.at(CharacterCategory::HAT)->name, "cowboyHat");
    // The hat is meant to be a new object, so it is left out before the remaining pointers are
    // compared with the first snapshot.
    after.erase(CharacterCategory::HAT);
    for (const auto& [category, part] : after) EXPECT_EQ(part, before.at(category)) << "only the hat is new";

    // Holds the parts of all categories, not just the hat, so the comparison below covers the
    // whole figure.
    const auto hat = parts();
    selection.SetPreviewAttributeColor(CharacterCategory::BODY, CosmeticAttributeKey::MainColor,
                                       SerializableColor{10, 200, 30, 255});
    EXPECT_EQ(parts(), hat) << "a colour makes no part";

    selection.SelectPreviewGender(Gender::FEMALE);
    EXPECT_EQ(model.PartOf(CharacterCategory::BODY)->name, "femaleLeotard");
}

}  // namespace
