/*
 * Covers three steps on the way from a string to a picture: finding the direction of the text,
 * choosing fallback fonts by the device's language and the installed fonts, and laying out text of
 * extreme length.
 */
#include <gmock/gmock.h>

#include "engine/text/RightToLeftText.h"
#include "engine/text/SystemFontFallbacks.h"
#include "engine/text/TextLayout.h"
#include "platform/DeviceLanguage.h"

namespace {

using testing::ElementsAre;
using namespace SystemFontFallbacks;

TEST(TextTest, TheFirstLetterOutsideTagsDecidesTheDirection) {
    // Digits decide nothing, Arabic ones included, and neither do letters inside a tag or a broken
    // byte. Without a deciding letter the text runs from the left.
    const std::pair<const char*, bool> cases[] = {
        {"Hi مرحبا", false}, {"12, שלום", true}, {"<b>مرحبا</b>", true}, {"<ש>abc", false},
        {"١٢٣", false},      {"", false},        {"\xFF ﻻ", true},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(RightToLeftText::IsRightToLeft(text), expected) << text;
}

TEST(TextTest, TheDevicesLanguageLeadsTheScripts) {
    using enum Script;
    // The device's script moves to the front and the others keep their usual order. "ko:en" is a
    // list of languages whose first entry counts; "C" names none, so the usual order stands.
    const auto orderFor = [](const char* locale) { return ScriptOrder(DeviceLanguage::CodeOfLocale(locale)); };
    EXPECT_THAT(orderFor("ja_JP.UTF-8"), ElementsAre(Japanese, SimplifiedChinese, TraditionalChinese, Korean));
    EXPECT_THAT(orderFor("ko:en"), ElementsAre(Korean, SimplifiedChinese, TraditionalChinese, Japanese));
    EXPECT_THAT(orderFor("zh_TW.UTF-8"), ElementsAre(TraditionalChinese, SimplifiedChinese, Japanese, Korean));
    EXPECT_THAT(orderFor("C.UTF-8"), ElementsAre(SimplifiedChinese, TraditionalChinese, Japanese, Korean));
}

TEST(TextTest, EachScriptTakesItsBestInstalledFontOnce) {
    const std::vector<std::string> installed{
        "Noto Sans CJK JP",           "noto sans cjk sc - Regular",
        "Droid Sans Fallback - Bold", "Droid Sans Fallback - Regular",
        "Hiragino Sans - W6",         "Hiragino Sans - W3",
        "Malgun Gothic - Light",      "Malgun Gothic - Bold",
    };
    // Four scripts yield three fonts, as no family is listed twice. W3 is preferred to W6, and
    // Light to Bold where there is no Regular.
    EXPECT_THAT(Choose("ja", installed),
                ElementsAre(InstalledFont{"Hiragino Sans", "W3"}, InstalledFont{"Droid Sans Fallback", "Regular"},
                            InstalledFont{"Malgun Gothic", "Light"}));
}

/// Pango measures in ints, which a line of 100,000 wide letters would overflow.
TEST(TextTest, ATextFarLongerThanAnyScreenIsLaidOutWithinBounds) {
    const std::string huge(100'000, 'W');
    const TextLayout line(huge, {.singleLine = true});
    EXPECT_GT(line.Size().x, 1000);
    EXPECT_GT(line.CaretX(huge.size()), line.CaretX(10));
    // A step back from the end must land inside the text, not at its start.
    EXPECT_GT(line.Boundary(huge.size(), -1), 0);
    EXPECT_FALSE(line.Rasterize(64).picture.IsEmpty());

    // The text has no space to break at, so the lines must break inside the word to stay within
    // 20.
    const TextLayout wrapped(huge, {.maxWidth = 20});
    EXPECT_GT(wrapped.Size().y, 100 * TextLayout::LineHeight);
    EXPECT_LE(wrapped.Size().x, 20);
}

}  // namespace
