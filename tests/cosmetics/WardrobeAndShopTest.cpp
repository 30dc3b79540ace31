#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "core/json/ContentNode.h"
#include "cosmetics/ads/GoogleAdMobController.h"
#include "cosmetics/ads/HouseCardAds.h"
#include "cosmetics/colors/ColorPickerController.h"
#include "engine/objects/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/VisibleWidgets.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/UiImage.h"
#include "menu/MenuPlayer.h"
#include "platform/Preferences.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"

namespace {

namespace fs = std::filesystem;
using namespace MenuPlayer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

/// A new player in the menu against the real server, with taps as the only input.
class WardrobeAndShopTest : public testing::Test {
protected:
    WardrobeAndShopTest() {
        // The script appends its first argument to xdg-open.got beside itself; that file is how a
        // test learns that a link was opened.
        Files::Write(browser / "xdg-open", "#!/bin/sh\nprintf %s \"$1\" >> \"$0.got\"\n");
        fs::permissions(browser / "xdg-open", fs::perms::owner_all);
        // The folder goes in front, so the script is found before any installed xdg-open.
        setenv("PATH", (browser.Path().string() + ":" + oldPath).c_str(), 1);
        AwaitSignIn(game);
    }
    ~WardrobeAndShopTest() override {
        // PATH belongs to the whole process, and the temporary folder is about to be removed, so
        // later tests need the old value back.
        setenv("PATH", oldPath.c_str(), 1);
        EXPECT_THAT(log.errors, IsEmpty());
    }

    void Taps(std::initializer_list<const char*> labels) {
        for (const char* label : labels) TapSoon(game, label);
    }

    int Money() { return game.State()["money"]; }
    PlayerStores& Stores() { return game->Stores(); }
    bool Owns(CharacterCategory category, int index) {
        return Stores().inventories.IsUnlocked(Gender::MALE, category, index);
    }
    std::string RewardText() {
        const auto texts = TextsOf(game, "DailyRewardText");
        // An empty string stands for no visible text, so callers can compare without checking
        // first.
        return texts.empty() ? "" : texts.front();
    }

    /// Shows a rewarded card and closes it after so many seconds.
    void WatchCard(double seconds) {
        TapSoon(game, "WatchAd");
        // A failure here leaves just this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(game.Shows("CloseAd"));
        game.Do("step {}", seconds);
        game.Tap("CloseAd");
        EXPECT_FALSE(game.Shows("CloseAd"));
    }

    const std::string oldPath = std::getenv("PATH");
    TemporaryFolder browser;
    // Declared before the server and the game, so it exists before they start and is still there
    // when they have gone.
    LogCapture log;
    TestServer server;
    // Last of the members, so it is destroyed first, while its server still runs.
    LocalGame game{server.OptionsForGame()};
};

/// Where the middle of the claim badge stands within the reward panel, in pixels; its breathing leaves that alone.
float BadgeOffset() {
    const auto rect = [](const char* name) {
        return World::Current().SceneRoot().Find(name)->Get<RectTransform>()->ScreenRect();
    };
    const UiRect badge = rect("ClaimReward");
    // Measuring from the panel's left edge keeps a movement of the panel itself out of the result.
    // With the badge from 110 to 150 and the panel starting at 100, the offset is 130 - 100 = 30.
    return (badge.min.x + badge.max.x) / 2 - rect("DailyReward").min.x;
}

TEST_F(WardrobeAndShopTest, TheDailyRewardIsClaimedOnceAndCountsDown) {
    ASSERT_TRUE(ComesToShow(game, "Claim +50 §"));
    EXPECT_EQ(RewardText(), "Daily reward ready");
    float least = BadgeOffset();
    float most = least;
    // One reading could not show a movement, so the extremes are gathered over ten steps of 0.02
    // s, 0.2 s in all.
    for (int frame = 0; frame < 10; ++frame) {
        game.Do("step 0.02");
        least = std::min(least, BadgeOffset());
        most = std::max(most, BadgeOffset());
    }
    EXPECT_GT(most - least, 1) << "the badge wobbles within its panel";
    TapSoon(game, "DailyReward");
    ASSERT_TRUE(game.WaitUntil([&] { return Money() == 50; }));
    // A few seconds may pass between the claim and this reading, so the pattern takes the full day
    // as well as the ten seconds below it.
    EXPECT_THAT(RewardText(), MatchesRegex("Daily reward\n\\+50 §\nin (24:00:00|23:59:5.)"));
    EXPECT_FALSE(game.Shows("Claim +50 §"));

    game.Do("step 2");
    EXPECT_THAT(RewardText(), HasSubstr("in 23:59:5"));
    // The panel may refuse this tap, so the answer is ignored. The wait then leaves time for a
    // second payment to arrive, if one were made.
    game.Ask("tap DailyReward");
    game.Do("wait 1");
    EXPECT_EQ(Money(), 50) << "the reward is not due again";
}

TEST_F(WardrobeAndShopTest, TheDailyRewardSpeaksThePlayersLanguageFromTheStart) {
    Stores().settings.SetLanguage(Localization::IndexOf("Deutsch"));
    Localization::SetLanguage("English");  // as a new process starts, until the menu applies the settings
    game.Relaunch();
    ASSERT_TRUE(ComesToShow(game, "Abholen +50 §"));
    EXPECT_EQ(RewardText(), "Tagesbelohnung bereit");
}

TEST_F(WardrobeAndShopTest, TheBadgeCountsNewOffersOnceAndOpeningTheShopRecordsTheTime) {
    ASSERT_TRUE(ComesToShow(game, "3")) << "three offers are new to a new player";
    Taps({"Shop", "Back"});
    EXPECT_FALSE(game.Shows("3"));
    // The time may be recorded a little after the tap, so the test waits for it.
    ASSERT_TRUE(game.WaitUntil([&] { return !Preferences::Current().GetString("LastShopOpenTime").empty(); }));

    // Leaves the menu and loads it again within the same run, so the menu is built anew while the
    // shop's answer is still cached.
    game.Do("map High Bar");
    World::Current().LoadScene(SceneId::Menu);
    game.Do("step 1");
    EXPECT_FALSE(game.Shows("3")) << "the cached answer brings no badge again";
}

TEST_F(WardrobeAndShopTest, ARewardedCardPaysOnlyWhenWatchedToTheEnd) {
    // Closed after one second, the card must pay nothing. The second card is watched half a second
    // longer than required, so the result does not hang on the rounding of frames.
    WatchCard(1);
    EXPECT_EQ(Money(), 0);
    WatchCard(HouseCardAds::RewardSeconds + 0.5);
    EXPECT_EQ(Money(), GoogleAdMobController::MoneyPerReward);
}

TEST_F(WardrobeAndShopTest, LeavingTheMapBrowserBringsACardOverTheStartScreen) {
    ASSERT_TRUE(ComesToShow(game, "BannerTip")) << "the cards are ready";
    // The map browser can be left by the button and by the key, and both must bring the card. The
    // spacing between cards is stepped over at the end of each pass, or the second pass would get
    // none.
    for (const char* leave : {"tap Back", "key Escape down"}) {
        Taps({"Solo"});
        ASSERT_TRUE(game.Shows("Categories"));
        game.Do("{}", leave);
        // Releases the key after the Escape pass; in the pass with the Back button there is
        // nothing to release.
        game.Do("key Escape up");
        game.Do("step 0.6");
        ASSERT_TRUE(game.Shows("CloseAd")) << leave;
        EXPECT_TRUE(GoogleAdMobController::FullscreenAdIsOnScreen());
        EXPECT_FALSE(game.Shows("Categories")) << "the card does not keep the player in the map browser";
        EXPECT_EQ(game.Ask("tap Solo")["ok"], false) << "the card covers the start screen";

        Press(game, "Escape");
        EXPECT_FALSE(game.Shows("CloseAd"));
        EXPECT_FALSE(GoogleAdMobController::FullscreenAdIsOnScreen());
        EXPECT_FALSE(game.Shows("Categories")) << "Escape closes only the card";

        // A second visit straight after the first falls within the spacing, so no card may come.
        Taps({"Solo", "Back"});
        EXPECT_FALSE(game.Shows("CloseAd")) << "one card in a while is enough";
        game.Do("step {}", HouseCardAds::InterstitialSpacingSeconds);
    }
    Taps({"Online"});
    TapSoon(game, "CreateRoom");
    Taps({"Back"});
    EXPECT_FALSE(game.Shows("CloseAd")) << "picking a room's map leads back to the rooms, not to the start";
}

TEST_F(WardrobeAndShopTest, HiddenAdsBringNoCardAndNoBannerButTheRewardedOnesStay) {
    // Changes one flag in a copy and stores the whole set again, so the other settings stay as
    // they were. The relaunch makes the menu start with the ads already hidden.
    SettingsData settings = Stores().settings.SettingsData();
    settings.hideAds = true;
    Stores().settings.SetData(settings);
    game.Relaunch();
    AwaitSignIn(game);
    // The rewarded button has to come up before the absences below are checked; otherwise they
    // could hold just because nothing was ready yet.
    ASSERT_TRUE(ComesToShow(game, "WatchAd"));
    Taps({"Solo", "Back"});
    EXPECT_FALSE(game.Shows("CloseAd"));
    EXPECT_FALSE(game.Shows("BannerTip"));
    Taps({"Solo"});
    EXPECT_TRUE(game.Shows("Categories"));
}

/// The attribute buttons in the order of the tab row, with how far they have grown.
std::vector<std::pair<std::string, float>> AttributeRow() {
    std::vector<std::pair<std::string, float>> row;
    // The row is found as the parent of the gender tab. Inactive children are skipped, so a button
    // that has finished leaving is no longer in the list, while one still shrinking is.
    const SceneObject& tabs = *World::Current().SceneRoot().Find("WardrobePanel")->Find("Gender")->Parent();
    for (const SceneObject* child : tabs.Children()) {
        if (!child->IsActive()) continue;
        row.emplace_back(child->name, child->LocalScale().x);
    }
    return row;
}

/// Where the visible widget of that name begins, as a fraction of the screen's width.
float LeftOf(Driven& game, const std::string& name) {
    const nlohmann::json answer = game.Do("widgets");
    for (const auto& widget : answer["widgets"]) {
        if (widget["name"] == name) return widget["rect"][0];
    }
    // No visible widget of that name.
    return -1;
}

/// The usual ease-in-back: a little way back, then all the way there.
float EaseInBack(float t) {
    constexpr float overshoot = 1.70158f;
    // Runs from 0 at t = 0 to 1 at t = 1 but dips below zero on the way: at t = 0.5 it gives 0.338
    // - 0.425, about -0.09. A button scaled by one minus this value therefore swells to about 1.09
    // before it shrinks.
    return (overshoot + 1) * t * t * t - overshoot * t * t;
}

/// Where the wardrobe's part of that name begins on the screen, in pixels, shown or not.
float ScreenLeft(const std::string& name) {
    return World::Current().SceneRoot().Find("WardrobePanel")->Find(name)->Get<RectTransform>()->ScreenRect().min.x;
}

TEST_F(WardrobeAndShopTest, TheCountsComeInFromTheLeftAndTheTabsAndTheItemsFromTheRight) {
    Taps({"Wardrobe"});
    // The first opening supplies the places at rest, against which the entrance of the second
    // opening is measured.
    const float money = ScreenLeft("WardrobeMoney");
    const float tabs = ScreenLeft("Tabs");
    const float items = ScreenLeft("Items");
    Taps({"ApplyLook"});
    // Sent as a direct command, so that the short step after it still finds the panels on their
    // way in. The later step of 0.5 s lets them arrive.
    game.Do("tap Wardrobe");
    game.Do("step 0.1");
    EXPECT_LT(ScreenLeft("WardrobeMoney"), money - 100);
    EXPECT_GT(ScreenLeft("Tabs"), tabs + 100);
    EXPECT_GT(ScreenLeft("Items"), items + 100);
    game.Do("step 0.5");
    EXPECT_FLOAT_EQ(ScreenLeft("WardrobeMoney"), money);
    EXPECT_FLOAT_EQ(ScreenLeft("Tabs"), tabs);
    EXPECT_FLOAT_EQ(ScreenLeft("Items"), items);
}

TEST_F(WardrobeAndShopTest, TheMoneyPanelCountsAsEnglishDoes) {
    // One of each shows the singular. Adding a second stick must then change that word alone,
    // while the regrab stays singular.
    Stores().money.AddStick();
    Stores().money.AddRegrab();
    Taps({"Wardrobe"});
    EXPECT_THAT(TextsOf(game, "WardrobeMoney"), ElementsAre(fmt::format("{} §\n\n1 Stick\n\n1 Regrab", Money())));
    Stores().money.AddStick();
    game.Do("step 0.1");
    EXPECT_THAT(TextsOf(game, "WardrobeMoney"), ElementsAre(fmt::format("{} §\n\n2 Sticks\n\n1 Regrab", Money())));
}

TEST_F(WardrobeAndShopTest, AttributeButtonsFollowTheirTabAndShrinkAway) {
    using testing::_;
    using testing::Pair;
    Taps({"Wardrobe", "Category 1", "Category 2"});
    // The two attribute buttons stand right behind the tab they belong to, at places 4 and 5 of
    // the row, counted from 0. The readings while they leave use the same places.
    EXPECT_THAT(AttributeRow(), ElementsAre(Pair("Gender", 1), Pair("Category 0", 1), Pair("Category 1", 1),
                                            Pair("Category 2", 1), Pair("Attribute 1", 1), Pair("Attribute 2", 1),
                                            Pair("Category 3", 1), Pair("Category 4", 1), Pair("Category 5", 1)));
    const float withAttributes = LeftOf(game, "Category 3");

    // A tap takes two frames; the buttons begin to leave in the second.
    game.Do("tap Gender");
    game.Do("step 0.1");
    // Taps a button that is already leaving. Had it answered, the genders would have given way to
    // the countries, which is checked once the buttons are gone.
    game.Do("tap Attribute 2");
    game.Do("step 0.02");
    const auto leaving = AttributeRow();
    ASSERT_EQ(leaving.size(), 9u) << "the buttons are still on their way out";
    // The 0.16 s are the step of 0.1 s, two frames of 0.02 s for the second tap and the last step
    // of 0.02 s. At t = 0.8 the curve gives about 0.294, so the first button stands at 0.706; the
    // second, at t = 0.7, is still at about 0.907.
    EXPECT_NEAR(leaving[4].second, 1 - EaseInBack(0.16f / 0.2f), 0.01f) << "0.16 s into its 0.2 s";
    EXPECT_NEAR(leaving[5].second, 1 - EaseInBack(0.14f / 0.2f), 0.01f) << "the second follows 0.02 s later";
    const float closingUp = LeftOf(game, "Category 3");
    EXPECT_LT(closingUp, withAttributes) << "the tabs close up behind them";
    game.Do("step 0.2");
    // The gender tab's scale is left open here; the other tabs must stand at full size and the
    // attribute buttons must be gone.
    EXPECT_THAT(AttributeRow(),
                ElementsAre(Pair("Gender", _), Pair("Category 0", 1), Pair("Category 1", 1), Pair("Category 2", 1),
                            Pair("Category 3", 1), Pair("Category 4", 1), Pair("Category 5", 1)));
    EXPECT_LT(LeftOf(game, "Category 3"), closingUp);
    EXPECT_TRUE(game.Shows("Male")) << "a button on its way out answers no tap";
    EXPECT_FALSE(game.Shows("Country none"));

    // Opens the tab and closes the wardrobe after 0.2 s, while the attribute buttons are still
    // growing. A scale left over from that would show when the wardrobe opens again.
    game.Do("tap Category 2");
    game.Do("step 0.2");
    game.Do("tap ApplyLook");
    game.Do("step 0.6");
    Taps({"Wardrobe"});
    EXPECT_THAT(AttributeRow(), ElementsAre(Pair("Gender", 1), Pair("Category 0", 1), Pair("Category 1", 1),
                                            Pair("Category 2", 1), Pair("Attribute 1", 1), Pair("Attribute 2", 1),
                                            Pair("Category 3", 1), Pair("Category 4", 1), Pair("Category 5", 1)))
        << "closing the wardrobe halfway through their entrance leaves them grown";
}

TEST_F(WardrobeAndShopTest, ItemsAreBoughtRefusedUnlockedByCountsAndRecoloured) {
    // The amounts are chosen for the prices below: 60 § is too little for item 5 at 250 § but pays
    // for item 1 at 50 § and leaves 10, and five regrabs are just what item 3 asks for.
    Stores().money.UpdateMoney(60);
    for (int i = 0; i < 5; ++i) Stores().money.AddRegrab();
    Taps({"Wardrobe", "Category 0"});
    EXPECT_FALSE(game.Shows("Item 11")) << "the shop's items stay hidden until they are owned";
    Taps({"Item 5"});
    const float buyAt = LeftOf(game, "Buy");
    game.Do("tap Buy");
    // A short step catches the button during its twitch; after another half second it must be back
    // where it began.
    game.Do("step 0.08");
    EXPECT_GT(LeftOf(game, "Buy"), buyAt) << "a refused buy twitches the button";
    game.Do("step 0.5");
    EXPECT_FLOAT_EQ(LeftOf(game, "Buy"), buyAt);
    EXPECT_FALSE(Owns(CharacterCategory::HAT, 5)) << "250 § is more than the player has";
    EXPECT_EQ(Money(), 60);

    Taps({"Item 1"});
    EXPECT_THAT(TextsOf(game, "Buy"), ElementsAre("50 §"));
    Taps({"Buy"});
    EXPECT_TRUE(Owns(CharacterCategory::HAT, 1));
    EXPECT_EQ(Money(), 10);
    EXPECT_FALSE(game.Shows("Buy"));

    Taps({"Item 3"});
    EXPECT_THAT(TextsOf(game, "Buy"), ElementsAre("5 Regrabs"));
    Taps({"Buy"});
    EXPECT_TRUE(Owns(CharacterCategory::HAT, 3));
    EXPECT_EQ(game.State()["regrabs"], 5) << "a count is reached, not spent";

    Taps({"Category 2", "Attribute 1"});
    ASSERT_TRUE(game.Shows("ColorArea"));
    // Presses and releases on the colour area, at a place given as fractions of the screen. Which
    // colour lies there does not matter: it is read back and serves as the expected value from
    // here on.
    game.Do("mouse 0.2 0.5 down");
    game.Do("mouse 0.2 0.5 up");
    game.Do("step 0.5");
    const auto color =
        Stores().characterSelection.GetPreviewAttributeColor(CharacterCategory::BODY, CosmeticAttributeKey::MainColor);
    ASSERT_TRUE(color.has_value());
    auto& picker = *World::Current().SceneRoot().GetInChildren<ColorPickerController>();
    // Raises the picker's event directly, since a click could not be relied on to hit exactly this
    // colour. The preview must keep the colour picked before.
    picker.onColorChanged.Raise(SerializableColor{180, 140, 110, 255});
    EXPECT_EQ(
        Stores().characterSelection.GetPreviewAttributeColor(CharacterCategory::BODY, CosmeticAttributeKey::MainColor),
        color)
        << "a leotard of the skin's colour is refused";
    // Up to here the hat and the colour were part of the preview; applying the look must carry
    // both over into the saved selection.
    Taps({"ApplyLook"});
    const CharacterSelection& saved = Stores().characterSelection.CharacterSelection();
    EXPECT_EQ(saved.FindCategory(CharacterCategory::HAT)->selectedIndex, 3);
    EXPECT_EQ(saved.FindCategory(CharacterCategory::BODY)->GetAttribute(CosmeticAttributeKey::MainColor).colorValue,
              color);
}

TEST_F(WardrobeAndShopTest, EveryKindOfOfferIsTaken) {
    Taps({"Shop"});
    ASSERT_TRUE(ComesToShow(game, "Get it"));
    EXPECT_THAT(TextsOf(game, "OfferTitle"), ElementsAre("Party hat", "Jet pack", "Wings of the week"));
    EXPECT_EQ(TextsOf(game, "OfferCountdown").size(), 1u);
    // The pictures arrive separately from the offers, so the titles can be there before the first
    // texture is.
    ASSERT_TRUE(game.WaitUntil([] {
        return World::Current().SceneRoot().Find("Thumbnail")->Get<UiImage>()->texture != nullptr;
    })) << "the server serves the pictures";

    Taps({"Get it"});
    // Taking the offer must grant the hat and also put it on; the selected index is checked after
    // the visit to the wardrobe.
    EXPECT_TRUE(Owns(CharacterCategory::HAT, 11));
    Taps({"Back", "Wardrobe", "Category 0"});
    EXPECT_TRUE(game.Shows("Item 11")) << "a hidden item shows once it is owned";
    Taps({"ApplyLook", "Shop"});
    EXPECT_EQ(Stores().characterSelection.GetSelectionIndex(CharacterCategory::HAT), 11);

    TapSoon(game, "Watch");
    // Goes half a second past the required time before closing, since a card closed early grants
    // nothing.
    game.Do("step {}", HouseCardAds::RewardSeconds + 0.5);
    game.Tap("CloseAd");
    EXPECT_TRUE(Owns(CharacterCategory::BACKPACK, 3));
    EXPECT_THAT(TextsOf(game, "OfferAction"), ElementsAre("Unlocked", "Unlocked", "Visit"));

    // Tapped twice, because a link must still work as a link after its looks have been granted.
    Taps({"Visit", "Visit"});
    EXPECT_TRUE(Owns(CharacterCategory::BACKPACK, 4));
    EXPECT_EQ(Stores().characterSelection.GetSelectionIndex(CharacterCategory::BACKPACK), 4);
    // The link is opened by a separate process, so the script's file may appear a little later.
    ASSERT_TRUE(game.WaitUntil([&] { return fs::exists(browser / "xdg-open.got"); }));
    EXPECT_THAT(TextsOf(game, "OfferAction"), ElementsAre("Unlocked", "Unlocked", "Visit")) << "a link stays a link";
}

TEST_F(WardrobeAndShopTest, OffersOfLooksThatTheCatalogueLacksAreNotOfferedAndNothingUnknownIsSaved) {
    using nlohmann::json;
    const struct Grant {
        // They miss in different ways: a gender, two categories and an index at the upper end of
        // int. The enums are cast from plain numbers, so such values can get as far as the stores.
        int gender, category, index;
        json Json() const { return {{"Gender", gender}, {"CharacterCategory", category}, {"Index", index}}; }
    } unknown[]{{9, 0, 1}, {0, 99, 1}, {1, 200, 1}, {0, 0, std::numeric_limits<int>::max()}};
    const auto offer = [](const std::string& title, const json& grants) {
        return json{{"Id", title},
                    {"Title", title},
                    {"ShopItemCosmetics", grants},
                    {"ButtonText", "Take"},
                    {"UnlockType", "Free"}};
    };
    server.RewriteAnswers("GET /v1/shop", [&](Reply& reply) {
        json page = json::parse(reply.body);
        // This offer mixes an unknown look with hat 11 and must stay, put first so that it shows
        // without scrolling. The four added at the end hold nothing but an unknown look each and
        // must not be listed.
        page["Items"].insert(page["Items"].begin(),
                             offer("Some", json::array({unknown[2].Json(), Grant{0, 0, 11}.Json()})));
        for (const Grant& grant : unknown) page["Items"].push_back(offer("Nothing", json::array({grant.Json()})));
        reply.body = page.dump();
    });
    Taps({"Shop"});
    ASSERT_TRUE(ComesToShow(game, "Take"));
    std::set<std::string> offered;
    // Titles are gathered before and after scrolling, since the list may be longer than the
    // screen. The set merges titles seen twice and sorts them, which is why the expected names
    // stand in alphabetical order.
    for (const int notches : {0, 10}) {
        Scroll(game, notches);
        for (std::string& title : TextsOf(game, "OfferTitle")) offered.insert(std::move(title));
    }
    EXPECT_THAT(offered, ElementsAre("Jet pack", "Party hat", "Some", "Wings of the week"));
    // Back to the top, where the offer with the button "Take" is.
    Scroll(game, -10);
    Taps({"Take"});
    EXPECT_TRUE(Owns(CharacterCategory::HAT, 11)) << "of an offer, the looks that exist are granted";
    EXPECT_EQ(Stores().characterSelection.GetSelectionIndex(CharacterCategory::HAT), 11);

    const auto catalog = CharacterDefinitionsSO::Read(ContentNode::Load("cosmetics/catalog.json"));
    const json file = json::parse(Files::Read(game.DataPath() / "LocalData/cosmeticInventories.vlm").value());
    // The file is JSON whose payload is itself JSON in a string, so it has to be parsed twice.
    const json saved = json::parse(file["payload"].get<std::string>());
    // Without this, the loops below would pass on an empty save by checking nothing.
    ASSERT_FALSE(saved["inventories"].empty());
    for (const json& inventory : saved["inventories"]) {
        for (const json& owned : inventory["categoryInventories"]) {
            for (const int index : owned["unlockedItemIndices"]) {
                EXPECT_TRUE(catalog.HasItem(static_cast<Gender>(inventory["gender"].get<int>()),
                                            static_cast<CharacterCategory>(owned["category"].get<int>()), index))
                    << owned;
            }
        }
    }

    // A sync from a game with a larger catalogue may bring looks that this one lacks: they stay owned, unseen.
    for (const auto& [gender, category, index] : unknown) {
        Stores().inventories.Unlock(static_cast<Gender>(gender), static_cast<CharacterCategory>(category), index);
    }
    // Walks through the wardrobe and the shop while the unknown looks are owned. The fixture's
    // check for logged errors covers this walk too.
    Taps({"Back", "Wardrobe", "Category 0", "ApplyLook", "Shop"});
    Scroll(game, -10);
    EXPECT_THAT(TextsOf(game, "OfferAction"), ElementsAre("Unlocked", "Get it", "Watch"));
}

TEST_F(WardrobeAndShopTest, AThumbnailLargerThanTheShopShowsIsLeftOut) {
    // The server's handlers hold their own share of the counter, because the server belongs to the
    // fixture and outlives this test body. It is atomic so that it can be raised while the test
    // reads it.
    const auto served = std::make_shared<std::atomic<int>>(0);
    const std::string wide = ImageCodec::EncodeWebP(Bitmap(481, 480));
    for (const std::string file : {"partyHat", "jetPack", "wings"}) {
        // The pictures of both genders are replaced, so the result does not depend on which of
        // them the shop asks for.
        for (const std::string gender : {"male", "female"}) {
            server.RewriteAnswers("GET /v1/shop/thumbnails/" + file + "-" + gender + ".webp", [=](Reply& reply) {
                reply = Reply::Image(wide);
                ++*served;
            });
        }
    }
    Taps({"Shop"});
    ASSERT_TRUE(ComesToShow(game, "Get it"));
    // An empty texture proves something only after the pictures have been sent, so the test waits
    // until three answers have gone out, as many as there are offers. The extra second leaves time
    // to decode and show one, if it were accepted.
    ASSERT_TRUE(game.WaitUntil([&] { return *served >= 3; }));
    game.Do("wait 1");
    EXPECT_EQ(World::Current().SceneRoot().Find("Thumbnail")->Get<UiImage>()->texture, nullptr);
}

TEST_F(WardrobeAndShopTest, TheShopSpeaksTheLanguageThatThePlayerChoseMeanwhile) {
    Taps({"Shop"});
    ASSERT_TRUE(ComesToShow(game, "Party hat"));
    Taps({"Back"});
    // The language changes while the shop is closed, after its offers were already loaded in
    // English.
    Stores().settings.SetLanguage(1);
    Taps({"Shop"});
    EXPECT_TRUE(ComesToShow(game, "Gorro de fiesta")) << "in Spanish";
    Taps({"Back", "Shop"});
    // Checked at once, without waiting: on the second opening the Spanish texts must already be
    // there.
    EXPECT_TRUE(game.Shows("Gorro de fiesta"));
}

/// No text of the screen is cut short or stands on another.
void ExpectTidy(const std::string& where) {
    std::vector<VisibleWidget> texts = VisibleWidgets::List();
    // Controls are dropped, so that texts are compared with texts alone.
    std::erase_if(texts, [](const VisibleWidget& widget) { return widget.control; });
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        EXPECT_FALSE(text->isCutShort) << text->text << where;
        for (auto other = texts.begin(); other != text; ++other) {
            // Compares each pair once. Shrinking one rectangle by 2 pixels on each side lets
            // neighbours touch: a text from 0 to 100 counts as 2 to 98, so another that begins at
            // 99 is accepted.
            EXPECT_TRUE(text->rect.Grown(-2).Intersection(other->rect).IsEmpty())
                << text->text << " on " << other->text << where;
        }
    }
}

TEST_F(WardrobeAndShopTest, EveryTipFitsTheBannerInEveryLanguageOnANarrowScreen) {
    Screen::Current() = {.width = 1024, .height = 768};
    ASSERT_TRUE(ComesToShow(game, "BannerTip"));
    Label& tip = *World::Current().SceneRoot().Find("BannerTip")->Get<Label>();
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.name);
        for (int i = 1; i <= HouseCardAds::TipCount; ++i) {
            // Puts each tip into the label directly instead of waiting for the banner to come
            // round to it. The keys count from 1 up to and including TipCount.
            tip.SetKey(HouseCardAds::TipKey(i));
            // Gives the label time to lay out the new text before it is asked whether the text
            // fits.
            game.Do("step 0.04");
            EXPECT_FALSE(tip.IsCutShort()) << HouseCardAds::TipKey(i) << " in " << language.code;
        }
    }
}

TEST_F(WardrobeAndShopTest, TheWardrobeAndTheShopFitTheLongestLanguages) {
    for (const char* code : {"de", "ru", "ar", "ja"}) {
        // The settings take the language's place in the list, so the code is turned into an index.
        // Each code must be in the list; a missing one would give the list's length, one past the
        // last index.
        const int language =
            static_cast<int>(std::ranges::find(Localization::Languages(), std::string_view(code), &Language::code) -
                             Localization::Languages().begin());
        Stores().settings.SetLanguage(language);
        game.Relaunch();
        AwaitSignIn(game);
        Taps({"Wardrobe", "Category 2", "Item 2"});
        ExpectTidy(std::string(" in the wardrobe in ") + code);
        Taps({"ApplyLook", "Shop"});
        ASSERT_TRUE(game.WaitUntil([&] { return TextsOf(game, "OfferTitle").size() == 3; }));
        // Makes sure that the offers really are translated; with English texts the check below
        // would say nothing about the longer languages.
        EXPECT_NE(TextsOf(game, "OfferTitle").front(), "Party hat") << code;
        ExpectTidy(std::string(" in the shop in ") + code);
    }
}

}  // namespace
