/*
 * Runs the chat text rules over strings whose verdict is known. Detection of personal information
 * is held to a JSON table of texts and categories, plus two texts with a Unicode mark beside a
 * phone number or a link. The canned catalog is then held against ChatVisibility.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/Files.h"
#include "online/protocol/CannedChatCatalog.h"
#include "online/protocol/PiiPatterns.h"
#include "support/TestFiles.h"

TEST(PiiPatterns, AgreeWithEveryReferenceCase) {
    // Keyed by the category names of the JSON table. A name that is not here makes at() throw,
    // which fails the test.
    const std::map<std::string, std::string_view> wireNames{
        {"None", ""},         {"Phone", "pii_phone"},   {"Email", "pii_email"},
        {"Link", "pii_link"}, {"Handle", "pii_handle"}, {"Address", "pii_address"}};
    const auto cases = nlohmann::json::parse(Files::Read(TestData("conformance/personal-information.json")).value());
    ASSERT_FALSE(cases.empty());
    for (const auto& expected : cases) {
        const PiiCheckResult result = PiiPatterns::Check(expected["text"].get<std::string>());
        EXPECT_EQ(PiiPatterns::ToCategoryString(result.Category), wireNames.at(expected["category"])) << expected;
        EXPECT_EQ(result.IsFlagged, expected["category"] != "None") << expected;
    }
}

TEST(PiiPatterns, AJoinerOrASpacingMarkIsNoWordCharacterToHideBehind) {
    EXPECT_EQ(PiiPatterns::Check("\u200D5551234").Category, PiiCategory::Phone);
    EXPECT_EQ(PiiPatterns::Check("example.com\u0903").Category, PiiCategory::Link);
}

TEST(ChatVisibility, ACannedViewerSeesTheCatalogAndNothingElse) {
    EXPECT_EQ(CannedChatCatalog::Entries().size(), 19u);
    for (const auto& entry : CannedChatCatalog::Entries()) {
        EXPECT_TRUE(ChatVisibility::IsVisibleTo(ChatTier::Canned, entry.KeyOrEmoji));
        EXPECT_EQ(CannedChatCatalog::IsTranslationKey(entry.KeyOrEmoji), entry.KeyOrEmoji.starts_with("chat_quick_"));
        // size() counts bytes, and an emoji entry is one code point of four UTF-8 bytes. The emoji
        // with U+FE0F below has seven, so it matches no entry.
        EXPECT_EQ(CannedChatCatalog::IsEmoji(entry.KeyOrEmoji), entry.KeyOrEmoji.size() == 4);
    }
    for (const char* text : {"gg", "chat_quick_gg ", "CHAT_QUICK_GG", "\U0001F525\uFE0F", "", " "}) {
        EXPECT_FALSE(ChatVisibility::IsVisibleTo(ChatTier::Canned, text)) << text;
        EXPECT_TRUE(ChatVisibility::IsVisibleTo(ChatTier::Filtered, text)) << text;
    }
}
