/*
 * Pins text and hash helpers to fixed inputs with known answers; for the random identifiers it
 * checks the form and that two calls differ. The text cases mix character widths, since lengths
 * are counted in UTF-16 units while the strings are UTF-8. Names sort by letter, so Ärger stands
 * between apple and Banana.
 */
#include <gmock/gmock.h>

#include "core/Guid.h"
#include "core/Hash.h"
#include "core/Unicode.h"

using namespace std::string_view_literals;

TEST(Hash, MatchesThePublishedVectors) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Guid, IsNewEachTimeAndLowercase) {
    EXPECT_THAT(NewGuid(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Unicode, MeasuresTrimsFoldsAndSorts) {
    EXPECT_EQ(Unicode::Utf16Length("aé鉄🔥"), 5);
    EXPECT_EQ(Unicode::Trim("\u3000\t a b\u00A0\n"), "a b");
    EXPECT_EQ(Unicode::FoldCase("GRÖßE Σ"), Unicode::FoldCase("größe ς"));
    // Folding keeps ß as one letter and does not expand it to ss, so these two words stay
    // distinct.
    EXPECT_NE(Unicode::FoldCase("Maße"), Unicode::FoldCase("Masse"));
    std::vector<std::string> names{"Zoo", "Banana", "Ärger", "apple"};
    Unicode::SortByName(names);
    EXPECT_THAT(names, testing::ElementsAre("apple", "Ärger", "Banana", "Zoo"));
}

TEST(Unicode, ATextIsCutToALengthWithoutSplittingACharacter) {
    // "🔥" takes two UTF-16 units, so a cut through it leaves it out whole.
    const std::pair<int, std::string> cuts[]{{0, ""}, {2, "aé"}, {4, "aé鉄"}, {5, "aé鉄🔥"}, {9, "aé鉄🔥"}};
    for (const auto& [length, kept] : cuts) EXPECT_EQ(Unicode::Truncated("aé鉄🔥", length), kept) << length;
}

TEST(Unicode, AFileIsDecodedByItsByteOrderMark) {
    // The sv suffix keeps the zero bytes of the UTF-16 forms, at which a plain literal would end.
    for (const auto bytes : {"é"sv, "\xEF\xBB\xBFé"sv, "\xFF\xFE\xE9\0"sv, "\xFE\xFF\0\xE9"sv}) {
        EXPECT_EQ(Unicode::DecodeFile(bytes), "é");
    }
    EXPECT_EQ(Unicode::DecodeFile("a\xC3"), "a\uFFFD");
}
