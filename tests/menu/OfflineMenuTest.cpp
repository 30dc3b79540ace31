/*
 * Plays the menu as a user would, with taps, keys and touches sent as commands to a game without a
 * server. A test prepares maps or favorites in the stores, walks through the screens and then
 * looks at the scene, the visible texts or what was stored. Relaunch separates what is really kept
 * from what was only in memory. Controls are tapped by name, so the walks work in any language.
 * Each test also fails if the game logged an error on the way.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/objects/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/VisibleWidgets.h"
#include "menu/MenuPlayer.h"
#include "menu/UIMenu.h"
#include "menu/settings/SettingsLayout.h"
#include "support/LogCapture.h"

namespace {

using namespace MenuPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

class OfflineMenuTest : public testing::Test {
protected:
    OfflineMenuTest() { game.Do("step 1"); }
    // The errors are read here, after the test's body and before the game goes down.
    ~OfflineMenuTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    PlayerStores& Stores() { return game->Stores(); }
    std::string Scene() { return game.State()["scene"]; }

    void Taps(std::initializer_list<const char*> labels) {
        for (const char* label : labels) game.Tap(label);
    }

    // The log is declared before the game so that it already captures while the game starts.
    LogCapture log;
    LocalGame game;
};

TEST_F(OfflineMenuTest, PlaysABuiltInMapAndReturns) {
    Taps({"Solo", "Vault"});
    EXPECT_EQ(Scene(), "game");
    // The expected ground is read straight from storage, so the level in play is compared with its
    // source.
    EXPECT_EQ(ToJson(Stores().level.LevelData().GroundTransforms),
              ToJson(Stores().storage.LoadResourceObject<LevelData>("Maps", "Vault")->GroundTransforms));
    game.Tap("Home");
    EXPECT_EQ(Scene(), "menu");
    EXPECT_TRUE(Stores().level.IsMapEmpty());
}

TEST_F(OfflineMenuTest, TheTutorialButtonPulsesUntilItHasBeenUsed) {
    const auto isPulsing = [&] {
        // The scale is sampled once, so the 1.3 seconds must end at a moment when a pulsing button
        // is away from its normal size.
        game.Do("step 1.3");
        return World::Current().SceneRoot().Find("Tutorial")->LocalScale().x != 1;
    };
    EXPECT_TRUE(isPulsing());
    game.Tap("Tutorial");
    // Using the button is remembered across the relaunch, which is what ends the pulsing.
    EXPECT_EQ(Stores().session.IsTutorialMode(), TutorialVariant::Restart);
    game.Relaunch();
    EXPECT_FALSE(isPulsing());
}

TEST_F(OfflineMenuTest, OnlineScreensSayWhyTheyAreEmptyAndEscapeLeavesEach) {
    EXPECT_TRUE(game.Shows("menu.offline"));
    // One Escape has to lead from each of these back to the start screen, even after the two taps
    // of the last path, or the next path would not find its first button.
    for (const auto path : {std::initializer_list<const char*>{"Online"}, {"Friends"}, {"Shop"}, {"Solo", "Popular"}}) {
        Taps(path);
        EXPECT_TRUE(game.Shows("menu.offline_hint")) << *path.begin();
        EXPECT_FALSE(game.Shows("Solo"));
        Press(game, "Escape");
    }
    EXPECT_TRUE(game.Shows("Solo"));
}

TEST_F(OfflineMenuTest, ANewMapOpensTheEditorUnderAFreeName) {
    SaveOwnMap(Stores(), "Tower");
    Taps({"Solo", "MyMaps", "NewMap"});
    game.Do("type Gym");
    Press(game, "Escape");
    EXPECT_FALSE(game.Shows("NewMapName")) << "one Escape closes the dialog while its field is being edited";
    game.Tap("NewMap");
    EXPECT_TRUE(game.Shows("NewMapName"));
    // The name is a single ideographic space. It counts as blank, so neither Return nor the button
    // leaves the menu.
    Enter(game, "NewMapName", "\u3000");
    game.Tap("CreateMap");
    EXPECT_EQ(Scene(), "menu");

    // Return in the field is enough to create the map. The wide space is trimmed, and since names
    // are compared without regard to case, tower collides with Tower and becomes tower (2).
    Enter(game, "NewMapName", "tower\u3000");
    EXPECT_TRUE(Stores().session.IsEditing());
    EXPECT_EQ(Stores().session.EditingMapName(), "tower (2)");
    EXPECT_EQ(Stores().maps.GetVisibleEntries().size(), 1u) << "nothing is saved yet";
}

TEST_F(OfflineMenuTest, RenamingTrimsStopsAtTheLimitAndRefusesPersonalInformation) {
    SaveOwnMap(Stores(), "Tower");
    Taps({"Solo", "MyMaps"});
    // The names are typed into the same map one after another, so the order matters: the first
    // three are refused and leave Tower in place, which the later ones replace. The address in
    // full-width letters must be recognised like the plain one. Of 60 letters 50 remain, and
    // no-break spaces at the ends are trimmed.
    const std::tuple<std::string, std::string, bool> cases[] = {{"\u3000", "Tower", false},
                                                                {"ｍｅ＠ｅｘａｍｐｌｅ．ｃｏｍ", "Tower", true},
                                                                {"me@example.com", "Tower", true},
                                                                {std::string(60, 'x'), std::string(50, 'x'), false},
                                                                {"\u00A0Größe\u00A0", "Größe", false}};
    for (const auto& [typed, expected, isAddress] : cases) {
        Enter(game, "MapName", typed);
        EXPECT_THAT(TextsOf(game, "MapName"), ElementsAre(expected)) << typed;
        if (isAddress) EXPECT_TRUE(game.Shows("Please don't share e-mail addresses.")) << typed;
    }
    game.Tap("Visibility");
    // Name and visibility are read after a restart, so both must have been written to the device.
    game.Relaunch();
    EXPECT_EQ(Stores().maps.GetVisibleEntries().at(0)->Name, "Größe");
    EXPECT_EQ(Stores().maps.GetVisibleEntries().at(0)->Visibility, MapVisibility::Friends);
}

TEST_F(OfflineMenuTest, OwnMapsAreEditedDuplicatedAndDeleted) {
    const auto tower = SaveOwnMap(Stores(), "Tower");
    Taps({"Solo", "MyMaps", "Edit"});
    EXPECT_EQ(Stores().session.EditingMapId(), tower->MapId);
    EXPECT_TRUE(Stores().session.IsEditing());

    game.Relaunch();
    // A copy, unlike a new map, is stored right away: after the next relaunch the list holds two
    // maps though nothing was saved in the editor.
    Taps({"Solo", "MyMaps", "Duplicate"});
    EXPECT_EQ(Stores().session.EditingMapName(), "Tower (2)");

    game.Relaunch();
    Taps({"Solo", "MyMaps", "Remove", "Cancel"});
    EXPECT_EQ(TextsOf(game, "MapName").size(), 2u);
    // The list moves up after the first deletion, so the same two names reach the second map.
    Taps({"Remove", "Delete", "Remove", "Delete"});
    EXPECT_THAT(Stores().maps.GetVisibleEntries(), IsEmpty());
    EXPECT_TRUE(game.Shows("Build your first map"));
}

TEST_F(OfflineMenuTest, FavoritesAreScrolledPlayedAndRemoved) {
    Stores().level.LoadResourceMap("Rings");
    for (int i = 0; i < 30; ++i) {
        Stores().favorites.SaveFavorite(Stores().level.LevelData(), fmt::format("Kept {}", i), {}, {});
        game.Do("step 0.02");
    }
    // The newest favorite stands first, so the first Remove takes Kept 29. Kept 0 is then hidden
    // only because it lies far below, and scrolling brings it up.
    Taps({"Solo", "Favorites", "Remove", "Delete"});
    EXPECT_FALSE(game.Shows("Kept 29") || game.Shows("Kept 0"));
    Scroll(game, 50);
    game.Tap("Kept 0");
    EXPECT_EQ(Scene(), "game");
}

TEST_F(OfflineMenuTest, ASecondTapWaitsForAMapThatIsLoadingAndAFailureShowsAToast) {
    const auto stub = SaveOwnMap(Stores(), "On the server");
    // The files go but the entry stays, marked as a stub, so playing it must ask the remote
    // provider. That task stays open until the test settles it.
    Stores().maps.DeleteFiles(stub->MapId);
    stub->IsStub = true;
    CompletionSource<std::optional<LevelData>> download;
    Stores().level.RemoteMapDataProvider = [&](std::string) { return download.GetTask(); };

    // Rings is tapped while the download is still open, and this must not start a game. Once the
    // download has failed, the same tap does.
    Taps({"Solo", "MyMaps", "Play", "BuiltIn", "Rings"});
    EXPECT_EQ(Scene(), "menu");
    download.TrySetResult(std::nullopt);
    game.Do("step 0.3");
    EXPECT_TRUE(game.Shows("That map could not be loaded."));
    game.Tap("Rings");
    EXPECT_EQ(Scene(), "game");
}

TEST_F(OfflineMenuTest, EverySettingIsKeptAfterARestart) {
    game.Tap("Settings");
    for (const char* slider : {"Graphics", "Strength", "TwistSpeed"}) {
        // The point comes in pixels while touches are given as parts of the screen, hence the
        // division.
        const Vector2 point = VisibleWidgets::PointToTap(slider) / Screen::Current().Size();
        game.Do("touch 0 {} {}", point.x, point.y);
        // Time passes between touching and moving, so that the game sees the finger land on the
        // slider before it is dragged.
        game.Do("step 0.02");
        // Only Strength starts with S and goes to the right end; the other two go to the left end.
        // Dragging beyond the track is fine, as the value stops at its limit.
        game.Do("touch 0 {} {}", slider[0] == 'S' ? 1 : 0, point.y);
        game.Do("lift 0");
        game.Do("step 0.1");
    }
    // The language comes last. Settings is still found afterwards, although the screen now reads
    // Einstellungen.
    Taps({"Music", "Sounds", "ReverseTwist", "ReversePommel", "ShowButtons", "ShowTouches", "FrameRate", "30 FPS",
          "Language", "Deutsch"});
    EXPECT_TRUE(game.Shows("Einstellungen"));

    game.Relaunch();
    const SettingsData& kept = Stores().settings.SettingsData();
    // The right end of Strength is stored as 10 and shown as 200%, the left end of TwistSpeed as
    // -10 and shown as 0%. The volumes were tapped once and stand at 0.5.
    EXPECT_THAT((std::array{kept.musicVolume, kept.soundsVolume, kept.playerStrength, kept.twistSpeed}),
                ElementsAre(0.5f, 0.5f, 10, -10));
    EXPECT_TRUE(kept.reverseTwist && kept.reversePommel && !kept.showButtons && kept.showTouchInputs);
    EXPECT_EQ(Screen::Current().targetFrameRate, 30);
    game.Tap("Settings");
    for (const char* text : {"Deutsch", "30 FPS", "Niedrig", "200%", "0%", "50%"})
        EXPECT_TRUE(game.Shows(text)) << text;
}

TEST_F(OfflineMenuTest, ARoomThatCannotBeMadeLeadsBackToTheRoomList) {
    // The online screens are opened although no server is there, so making the room is bound to
    // fail.
    UIMenu::singleton->ShowWhenOnline();
    Taps({"Online", "Public", "CreateRoom", "Rings"});
    EXPECT_TRUE(game.Shows("Rooms") && game.Shows("Friends"));
    EXPECT_EQ(Scene(), "menu");
    Taps({"Back", "Solo", "Rings"});
    EXPECT_EQ(Scene(), "game") << "the join guard has been released";
}

TEST_F(OfflineMenuTest, ALinkWithoutAnAddressHasNoButton) {
    SceneObject& footer = AddCanvas("Links").Object();
    // An empty address and a missing one are treated alike: discord is empty, youtube and tiktok
    // aren't given at all.
    AddLinkButtons(footer, ContentNode::Parse(R"({"website": "https://velmora.example/", "discord": ""})", "links"));
    EXPECT_TRUE(footer.Find("settings.link.website"));
    for (const char* unset : {"settings.link.discord", "settings.link.youtube", "settings.link.tiktok"})
        EXPECT_FALSE(footer.Find(unset)) << unset;
    footer.Destroy();
}

TEST_F(OfflineMenuTest, TheBanPanelKeepsItsOwnTextWhereNoneIsGiven) {
    UIMenu::singleton->ShowBanPanel("Cheating", "");
    game.Do("step 0.5");
    EXPECT_THAT(TextsOf(game, "BanReason"), ElementsAre("Cheating"));
    // The empty date must leave the dash in place rather than clear the text.
    EXPECT_THAT(TextsOf(game, "BanDate"), ElementsAre("—"));
    Taps({"OK", "Solo"});
}

TEST_F(OfflineMenuTest, TheMapBrowsersTabsKeepTheirWholeNamesInALongLanguage) {
    // The narrow shape is set before the screen opens, together with a language that has long
    // words, to leave the tabs as little room as possible.
    Screen::Current() = {.width = 1024, .height = 768};
    Localization::SetLanguage("Deutsch");
    Taps({"Solo"});
    for (const char* name : {"BuiltIn", "MyMaps", "Favorites", "Recent", "Popular", "Search"}) {
        const Label& label = *World::Current().SceneRoot().Find(name)->Get<Button>()->label;
        // A width of a million keeps the text on one line, so the preferred width is that of the
        // whole name. Half a unit of tolerance absorbs rounding.
        EXPECT_GE(label.Rect().Size().x + 0.5f, label.PreferredSize(1e6f).x) << label.Text() << " is squeezed";
    }
}

TEST_F(OfflineMenuTest, ALongMapNameEndsInAnEllipsisUntilItIsEdited) {
    Screen::Current() = {.width = 1024, .height = 768};
    SaveOwnMap(Stores(), "Große Übungsfläche für Anfänger und Fortgeschrittene");
    Taps({"Solo", "MyMaps"});
    // The widgets are listed anew on each call, because the state changes between the checks. The
    // result is a copy, as the list itself ends with the call.
    const auto nameField = [] {
        const auto widgets = VisibleWidgets::List();
        const auto field = std::ranges::find(widgets, "MapName", &VisibleWidget::name);
        return field == widgets.end() ? VisibleWidget{} : *field;
    };
    EXPECT_TRUE(nameField().isCutShort);
    game.Tap("MapName");
    game.Do("step 0.1");
    EXPECT_FALSE(nameField().isCutShort) << "the whole name is there to edit";
    Press(game, "Escape");
    EXPECT_TRUE(nameField().isCutShort);
}

/// Fails for a text that is cut short or that sticks out of the screen, and for texts that overlap.
void ExpectTidyTexts(const std::string& where) {
    std::vector<VisibleWidget> texts = VisibleWidgets::List();
    // Controls are dropped because a button naturally lies under its own label and would count as
    // an overlap.
    std::erase_if(texts, [](const VisibleWidget& widget) { return widget.control; });
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        EXPECT_FALSE(text->isCutShort) << text->text << where;
        // A rectangle equals its intersection with the screen only if it lies wholly inside.
        // Growing it by one first demands a margin of one unit at each edge.
        EXPECT_EQ(text->rect.Grown(1).Intersection({{0, 0}, Screen::Current().Size()}), text->rect.Grown(1))
            << text->text << where;
        // Stopping at the text itself compares each pair once. Shrinking one of the two by 2 on
        // each side lets neighbours touch or overlap slightly before they count as colliding.
        for (auto other = texts.begin(); other != text; ++other) {
            EXPECT_TRUE(text->rect.Grown(-2).Intersection(other->rect).IsEmpty())
                << text->text << " on " << other->text << where;
        }
    }
}

TEST_F(OfflineMenuTest, EveryScreenIsTidyInEveryLanguageAndShape) {
    const auto inspect = [&] {
        for (const PixelSize& size : {PixelSize(1024, 768), PixelSize(2520, 1080), PixelSize(1280, 720)}) {
            Screen::Current() = {.width = size.x, .height = size.y};
            for (const Language& language : Localization::Languages()) {
                Localization::SetLanguage(language.name);
                // The layout needs a moment to follow the new size and language before the
                // rectangles are read.
                game.Do("step 0.04");
                ExpectTidyTexts(fmt::format(" in {} at {}x{}", language.code, size.x, size.y));
            }
        }
    };
    SaveOwnMap(Stores(), "Tower");
    Taps({"Solo", "MyMaps", "Edit"});
    inspect();
    game.Tap("Home");
    UIMenu::singleton->ShowWhenOnline();
    // The order is a walk through the menu in which each tap must find its control on the screen
    // that the previous one opened; a new screen needs its own way back. Each stop is inspected in
    // every shape and language, and the walk then goes on in the last of them.
    for (const char* control : {"Solo", "MyMaps", "Favorites", "Recent", "Search", "Back", "Online", "CreateRoom",
                                "Back", "Back", "Friends", "RequestsTab", "FindFriendsTab", "Back"}) {
        game.Tap(control);
        // Leaving the map browser brings a card, which covers the start screen's texts.
        if (game.Shows("CloseAd")) game.Tap("CloseAd");
        inspect();
    }
    game.Tap("Settings");
    // The start screen lies behind the settings, and its texts would be reported as overlapping,
    // so it is hidden before the inspection.
    World::Current().SceneRoot().Find("StartScreen")->SetActive(false);
    inspect();
}

}  // namespace
