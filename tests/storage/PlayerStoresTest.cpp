#include <climits>

#include "engine/audio/AudioMixer.h"
#include "engine/objects/Screen.h"
#include "engine/text/Localization.h"
#include "storage/FrameRatePreference.h"
#include "support/StoresTest.h"

using testing::HasSubstr;
using testing::Optional;

namespace {

using Money = StoresTest;

class Settings : public StoresTest {
protected:
    ~Settings() override {
        Screen::Current() = {};
        unsetenv("LANGUAGE");
        Store().SetData(SettingsData{.language = "English"});
    }

    SettingsDataSO& Store() { return stores->settings; }
};

}  // namespace

TEST_F(Money, StaysInRangeAndSurvivesARestart) {
    stores->money.SetData(MoneyData{INT_MAX, INT_MAX, -3});
    stores->money.UpdateMoney(INT_MAX);
    stores->money.AddRegrab();
    stores->money.AddStick();
    Restart();
    EXPECT_EQ(stores->money.MoneyData(), (MoneyData{10'000'000, INT_MAX, 1}));
    stores->money.UpdateMoney(INT_MIN);
    EXPECT_EQ(stores->money.MoneyData().moneyAmount, 0);
}

TEST_F(Money, OnlyMoneyIsSpent) {
    struct Case {
        CosmeticItem item;
        bool affordable;
        int moneyLeft;
    };
    for (const auto& [item, affordable, moneyLeft] : std::vector<Case>{
             {{.price = 99}, true, 0},
             {{.price = 100}, false, 0},
             {{.price = -5}, true, 99},
             {{.price = 100, .unlockedByDefault = true}, true, 99},
             {{.priceType = PriceType::Regrabs, .price = 11}, false, 99},
             {{.priceType = PriceType::Sticks, .price = 50}, true, 99},
         }) {
        stores->money.SetData(MoneyData{99, 10, 50});
        EXPECT_EQ(stores->money.CanBuy(item), affordable) << item.price;
        stores->money.Buy(item);
        EXPECT_EQ(stores->money.MoneyData(), (MoneyData{moneyLeft, 10, 50})) << item.price;
    }
}

TEST(SessionState, AnnouncesOnlyRealChangesAndOnlyTheTutorialForgetsTheMap) {
    SessionStateSO session;
    const RaiseCounter names(session.OnPlayerNameChanged), roles(session.OnAdminChanged);
    for (const char* name : {"Mia", "Mia", ""}) session.SetPlayerName(name);
    for (const bool isAdmin : {false, true, true}) session.SetIsAdmin(isAdmin);
    EXPECT_EQ(names.count, 1);
    EXPECT_EQ(roles.count, 1);

    session.SetEditingMap("id", "Tower");
    session.BeginEditing();
    EXPECT_EQ(session.EditingMapId(), "id");
    session.BeginTutorial();
    EXPECT_EQ(session.EditingMapId() + session.EditingMapName(), "");
    EXPECT_FALSE(session.IsEditing());
}

TEST_F(Settings, ABurstIsWrittenOnceItHasEndedOrWhenTheGameQuits) {
    for (const float speed : {1, 2, 3}) {
        Store().SetTwistSpeed(speed);
        engine.Advance(0.28);
        EXPECT_FALSE(ReadFile("settingsData.vlm"));
    }
    engine.Advance(0.02);
    EXPECT_THAT(ReadFile("settingsData.vlm"), Optional(HasSubstr(R"("twistSpeed":3.0)")));

    Store().SetReverseTwist(true);
    stores->adjustments.SetBarTension(0.5f);
    Restart();
    engine.Advance(2);
    EXPECT_TRUE(Store().SettingsData().reverseTwist);
    EXPECT_EQ(stores->adjustments.BarTension(), 0.5f);
}

TEST_F(Settings, AFailedWriteIsTriedAgainAtQuit) {
    Store().SetReversePommel(true);
    std::filesystem::create_symlink("/dev/full", PathOf("settingsData.vlm.tmp"));
    engine.Advance(0.3);
    EXPECT_FALSE(ReadFile("settingsData.vlm"));
    Restart();
    EXPECT_TRUE(Store().SettingsData().reversePommel);
}

TEST_F(Settings, AnOldOrOddFileGivesUsableValues) {
    WriteFile("settingsData.vlm", R"({"soundsVolume":0.25,"graphicsQuality":2147483647})");
    Restart();
    Store().ApplySettings();
    EXPECT_TRUE(Store().SettingsData().showButtons);
    EXPECT_EQ(Store().QualityLevel(), 2);
    EXPECT_FLOAT_EQ(AudioMixer::Current().Gain(AudioGroup::Music), 1);
    EXPECT_FLOAT_EQ(AudioMixer::Current().Gain(AudioGroup::Sounds), 0.25f);

    for (const float volume : {0.0f, -1.0f, NAN, INFINITY}) {
        Store().SetMusicVolume(volume);
        EXPECT_EQ(AudioMixer::Current().Gain(AudioGroup::Music), 0) << volume;
    }
}

TEST_F(Settings, WhatIsReadComesWithinTheRangesOfTheScreensSliders) {
    // The sliders run from 0 to 1 for volumes, -1 to 1 for quality and -10 to 10 for the two adjustments.
    WriteFile("settingsData.vlm",
              R"({"musicVolume":-3,"soundsVolume":"NaN","graphicsQuality":-9,"twistSpeed":"Infinity",)"
              R"("playerStrength":-1e30})");
    Restart();
    const auto& read = Store().SettingsData();
    EXPECT_EQ(
        std::tuple(read.musicVolume, read.soundsVolume, read.graphicsQuality, read.twistSpeed, read.playerStrength),
        std::tuple(0, 1, -1, 10, -10));

    const struct {
        float sent, kept;
    } cases[]{{NAN, 0}, {INFINITY, 10}, {-INFINITY, -10}, {1e30f, 10}, {-1e30f, -10}, {-2.5f, -2.5f}};
    for (const auto& [sent, kept] : cases) {
        Store().SetData(SettingsData{.musicVolume = sent, .twistSpeed = sent, .playerStrength = sent});
        EXPECT_EQ(Store().SettingsData().twistSpeed, kept) << sent;
        EXPECT_EQ(Store().SettingsData().playerStrength, kept) << sent;
        EXPECT_TRUE(Store().SettingsData().musicVolume >= 0 && Store().SettingsData().musicVolume <= 1) << sent;
    }
    engine.Advance(0.3);
    EXPECT_THAT(ReadFile("settingsData.vlm"), Optional(HasSubstr(R"("twistSpeed":-2.5,"playerStrength":-2.5)")));
}

TEST_F(Settings, TheQualityLevelCapsTheShortSide) {
    Screen::Current() = {.width = 1080, .height = 2400};
    for (const auto& [slider, scale] :
         std::vector<std::pair<float, float>>{{-9, 720 / 1080.0f}, {0.5f, 900 / 1080.0f}, {0.6f, 1}}) {
        Store().SetGraphicsQuality(slider);
        EXPECT_FLOAT_EQ(Store().RenderScale(), scale) << slider;
    }
}

TEST_F(Settings, TheLanguageIsTheChosenOneElseTheDevicesElseEnglish) {
    struct Case {
        const char *stored, *device, *key;
    };
    for (const auto& [stored, device, key] :
         {Case{"日本語", "de_DE", "ja"}, {"Suomi", "zh_TW", "zh-Hant"}, {"", "fi_FI", "en"}}) {
        setenv("LANGUAGE", device, 1);
        Store().SetData(SettingsData{.language = stored});
        EXPECT_EQ(Store().GetLanguageKey(), key);
        EXPECT_EQ(Localization::Current().code, key);
    }
    for (int index = -1; index <= 14; ++index) {
        Store().SetLanguage(index);
        EXPECT_EQ(Store().GetLanguageKey(), Localization::Languages()[std::clamp(index, 0, 13)].code);
    }
}

TEST_F(Settings, TheFrameRateIsTheBestSupportedOneWithinTheChoice) {
    Screen::Current().refreshRates = {119.88f, 50, 59.94f, 120};
    EXPECT_THAT(FrameRatePreference::SupportedFrameRates(), testing::ElementsAre(30, 60, 120));
    for (const auto& [chosen, applied] : {std::pair{45, 30}, {20, 60}, {144, 120}}) {
        FrameRatePreference::Set(chosen);
        EXPECT_EQ(Screen::Current().targetFrameRate, applied);
    }
}
