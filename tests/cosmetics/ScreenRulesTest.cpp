/*
 * Checks the rules behind the cosmetic screens by calling static functions with fixed inputs,
 * without a game or a scene. They cover price texts, colours too close to the skin, countdowns,
 * picture cropping, the configuration of shop offers and the size of the menu's figure. The tests
 * share no state and can run in any order.
 */
#include <gmock/gmock.h>

#include "cosmetics/screens/CosmeticPriceLabel.h"
#include "cosmetics/screens/DailyRewardPanel.h"
#include "cosmetics/screens/ShopItemCell.h"
#include "cosmetics/screens/SkinToneProximity.h"
#include "cosmetics/screens/UIPlayerModel.h"

namespace {

using namespace std::chrono_literals;

TEST(CosmeticPriceLabelTest, EachKindOfPriceReadsAsItsCurrency) {
    EXPECT_EQ(CosmeticPriceLabel::Format(250, PriceType::Money), "250 §");
    EXPECT_EQ(CosmeticPriceLabel::Format(1, PriceType::Regrabs), "1 Regrab");
    EXPECT_EQ(CosmeticPriceLabel::Format(40, PriceType::Regrabs), "40 Regrabs");
    EXPECT_EQ(CosmeticPriceLabel::Format(10, PriceType::Sticks), "10 Sticks");
    // A value outside the known kinds gives no text at all instead of a wrong currency.
    EXPECT_EQ(CosmeticPriceLabel::Format(1, static_cast<PriceType>(7)), std::nullopt);
}

TEST(SkinToneProximityTest, ColoursNearTheSkinLineAreTooClose) {
    const SerializableColor dark{92, 56, 38, 255};
    const SerializableColor light{255, 224, 196, 255};
    struct Case {
        SerializableColor color;
        bool tooClose;
    };
    // The first colour lies about halfway between the two tones, and its alpha of 0 makes no
    // difference. {80, 48, 30} is slightly beyond the dark end and still too close, while {40, 20,
    // 10} continues in nearly the same direction but is far enough away. The measure therefore
    // stops at the ends of the line.
    for (const auto& [color, tooClose] :
         {Case{{180, 140, 110, 0}, true}, Case{{92, 56, 38, 255}, true}, Case{{80, 48, 30, 255}, true},
          Case{{30, 90, 200, 255}, false}, Case{{40, 20, 10, 255}, false}, Case{{0, 0, 0, 255}, false}}) {
        EXPECT_EQ(SkinToneProximity::IsTooClose(color, dark, light, 0.18f), tooClose) << color.ToHexString();
    }
    EXPECT_FALSE(SkinToneProximity::IsTooClose(dark, dark, dark, 1)) << "a line of no length refuses nothing";
}

TEST(ShopItemCellTest, CountdownsPicturesAndUnlockRules) {
    // 90061 s is 86400 + 3600 + 60 + 1, one of each unit. The day is written only when there is
    // one, and a time already past reads as zero.
    EXPECT_EQ(ShopItemCell::FormatTimeRemaining(90061s), "1:01:01:01");
    EXPECT_EQ(ShopItemCell::FormatTimeRemaining(59s), "00:00:59");
    EXPECT_EQ(ShopItemCell::FormatTimeRemaining(5h + 7min + 9s), "05:07:09");
    EXPECT_EQ(ShopItemCell::FormatTimeRemaining(-3s), "00:00:00");

    // The first size is the frame, the second the picture. To cover a 100 by 100 frame, a 200 by
    // 100 picture shows 100 / 200 = half of its width, centred, hence 0.25 to 0.75. A frame
    // without height gets the whole picture.
    const UiRect wide = ShopItemCell::GetCoverUvRect({100, 100}, {200, 100});
    EXPECT_EQ(wide.min, Vector2(0.25f, 0));
    EXPECT_EQ(wide.max, Vector2(0.75f, 1));
    const UiRect tall = ShopItemCell::GetCoverUvRect({200, 100}, {100, 100});
    EXPECT_EQ(tall.min, Vector2(0, 0.25f));
    EXPECT_EQ(tall.max, Vector2(1, 0.75f));
    EXPECT_EQ(ShopItemCell::GetCoverUvRect({100, 0}, {5, 5}).max, Vector2(1));

    const std::vector<ShopItemCosmetic> hat{{Gender::MALE, CharacterCategory::HAT, 11}};
    struct Case {
        ShopItem item;
        const char* type;
        bool valid;
    };
    // An offer without a type is read as a link if it has one, else as free if it has looks, else
    // as nothing. A rewarded ad needs looks and a placement and may not carry a link, a free offer
    // may not carry one either, and a link is valid without looks. Type names are compared with
    // their case, so "free" is not "Free".
    const Case cases[] = {
        {{.ShopItemCosmetics = hat, .UnlockType = "Free"}, "Free", true},
        {{.ShopItemCosmetics = hat}, "Free", true},
        {{.ShopItemCosmetics = hat, .ButtonRedirectLink = "https://a.example/"}, "RedirectLink", true},
        {{.ButtonRedirectLink = "https://a.example/", .UnlockType = "RedirectLink"}, "RedirectLink", true},
        {{.ShopItemCosmetics = hat, .UnlockType = "RewardedAd", .AdPlacement = "p"}, "RewardedAd", true},
        {{.ShopItemCosmetics = hat, .UnlockType = "RewardedAd"}, "RewardedAd", false},
        {{.UnlockType = "RewardedAd", .AdPlacement = "p"}, "RewardedAd", false},
        {{.ShopItemCosmetics = hat,
          .ButtonRedirectLink = "https://a.example/",
          .UnlockType = "RewardedAd",
          .AdPlacement = "p"},
         "RewardedAd",
         false},
        {{.ShopItemCosmetics = hat, .ButtonRedirectLink = "https://a.example/", .UnlockType = "Free"}, "Free", false},
        {{.ShopItemCosmetics = hat, .UnlockType = "free"}, "free", false},
        {{}, "", false},
    };
    for (const auto& [item, type, valid] : cases) {
        EXPECT_EQ(ShopItemCell::UnlockTypeOf(item), type);
        EXPECT_EQ(ShopItemCell::IsValidConfiguration(item), valid) << type;
    }
}

TEST(DailyRewardPanelTest, TheCountdownShowsHoursMinutesAndSeconds) {
    // 3725 s is 1 × 3600 + 2 × 60 + 5. Unlike the shop's countdown, this one has no days, so a
    // full day reads as 24 hours.
    EXPECT_EQ(DailyRewardPanel::FormatCountdown(3725), "01:02:05");
    EXPECT_EQ(DailyRewardPanel::FormatCountdown(86400), "24:00:00");
    EXPECT_EQ(DailyRewardPanel::FormatCountdown(0), "00:00:00");
}

TEST(UIPlayerModelTest, TheModelFitsWideAndNarrowScreens) {
    // At the same height the factor follows the width here: 1440 / 1920 = 0.75, and 1.1547 × 0.75
    // = 0.8660.
    EXPECT_NEAR(UIPlayerModel::FitFactor(60, 1920, 1080), 1.1547f, 1e-4f);
    EXPECT_NEAR(UIPlayerModel::FitFactor(60, 1440, 1080), 0.8660f, 1e-4f);
}

}  // namespace
