/*
 * Checks the table of texts against the languages, the fonts and the source code. AllEntries reads
 * the JSON files under "texts" into pairs of a key and its translations, and the tests of the
 * whole table loop over these. The language is shared by the whole program, so the tests that
 * change it set English again through a ScopeExit, which also runs when a test ends early.
 */
#include "engine/text/Localization.h"

#include <gmock/gmock.h>

#include <regex>

#include "core/Assets.h"
#include "core/Files.h"
#include "core/ScopeExit.h"
#include "core/json/ContentNode.h"
#include "engine/text/TextLayout.h"

namespace {

namespace fs = std::filesystem;

// Collects the first capture group of each match, so a pattern must have one. A set makes order
// and repetition irrelevant: "{0} of {1}" and "{1}, {0}, {0}" compare equal. The strings are
// copies, so the text may be a temporary.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

std::vector<std::pair<std::string, ContentNode>> AllEntries() {
    std::vector<std::pair<std::string, ContentNode>> entries;
    for (const std::string& file : Assets::List("texts", ".json")) {
        std::ranges::copy(ContentNode::Load(file).Members(), std::back_inserter(entries));
    }
    return entries;
}

TEST(LocalizationTest, FillsPlaceholdersAndFallsBackToTheKey) {
    const ScopeExit restore([] { Localization::SetLanguage("English"); });
    Localization::SetLanguage("Deutsch");
    EXPECT_EQ(Localization::Text("error.kicked_by_server", {"{0}!"}), "Du wurdest aus dem Raum entfernt. {0}!");
    // A key that is not in the table comes back as it stands, with its placeholder left unfilled.
    EXPECT_EQ(Localization::Text("A map of {0}", {"x"}), "A map of {0}");
    // No such language is shipped, so the English text is expected.
    Localization::SetLanguage("Suomi");
    EXPECT_EQ(Localization::Text("error.kicked_by_server"), "You were removed from the room.");
}

/// Counts have forms of their own in each language; the counting test reads them.
TEST(LocalizationTest, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
    const std::regex placeholder(R"((\{[^}]*\}))");
    for (const auto& [key, entry] : AllEntries()) {
        // With the loop below, which asks for a text in each language, an equal count also rules
        // out entries under unknown language codes.
        EXPECT_EQ(entry.Members().size(), Localization::Languages().size()) << key;
        for (const Language& language : Localization::Languages()) {
            // A missing translation reads as an empty text, so the next check can report its key
            // and language.
            const auto text = entry.Get<std::string>(language.code, "");
            EXPECT_NE(text, "") << key << " in " << language.code;
            if (!key.starts_with("count."))
                EXPECT_EQ(Matches(text, placeholder), Matches(entry["en"].As<std::string>(), placeholder)) << text;
            EXPECT_TRUE(TextLayout(text, {}).IsComplete()) << "the fonts lack a character of " << text;
        }
    }
}

/// The grammar of each language: the forms for one and two, and the further forms of the languages that have them
/// (Russian for five, Arabic for three, eleven and a hundred).
TEST(LocalizationTest, CountsReadAsEachLanguageSaysThem) {
    const ScopeExit restore([] { Localization::SetLanguage("English"); });
    struct Case {
        std::string_view language;
        int64_t count;
        std::string_view sticks;
        std::string_view regrabs;
    };
    // Gathers the languages that have cases. The comparison after the loop fails when a language
    // is added to the game without any cases here.
    std::set<std::string_view> named;
    for (const auto& [language, count, sticks, regrabs] : {
             Case{"English", 1, "1 Stick", "1 Regrab"},
             Case{"English", 2, "2 Sticks", "2 Regrabs"},
             Case{"Español", 1, "1 Clavada", "1 Agarre"},
             Case{"Español", 2, "2 Clavadas", "2 Agarres"},
             Case{"Français", 1, "1 Réception", "1 Reprise"},
             Case{"Français", 2, "2 Réceptions", "2 Reprises"},
             Case{"Deutsch", 1, "1 Stand", "1 Wiedergriff"},
             Case{"Deutsch", 2, "2 Stände", "2 Wiedergriffe"},
             Case{"Italiano", 1, "1 Arrivo", "1 Ripresa"},
             Case{"Italiano", 2, "2 Arrivi", "2 Riprese"},
             Case{"Português", 1, "1 Cravada", "1 Retomada"},
             Case{"Português", 2, "2 Cravadas", "2 Retomadas"},
             Case{"Русский", 1, "1 Приземление", "1 Перехват"},
             Case{"Русский", 2, "2 Приземления", "2 Перехвата"},
             Case{"Русский", 5, "5 Приземлений", "5 Перехватов"},
             Case{"Türkçe", 1, "1 Sabit iniş", "1 Yeniden tutuş"},
             Case{"Türkçe", 2, "2 Sabit iniş", "2 Yeniden tutuş"},
             Case{"日本語", 1, "着地 1回", "キャッチ 1回"},
             Case{"日本語", 2, "着地 2回", "キャッチ 2回"},
             Case{"한국어", 1, "착지 1회", "다시 잡기 1회"},
             Case{"한국어", 2, "착지 2회", "다시 잡기 2회"},
             Case{"简体中文", 1, "站稳 1 次", "再握 1 次"},
             Case{"简体中文", 2, "站稳 2 次", "再握 2 次"},
             Case{"繁體中文", 1, "站穩 1 次", "再握 1 次"},
             Case{"繁體中文", 2, "站穩 2 次", "再握 2 次"},
             Case{"العربية", 1, "1 هبوط ثابت", "1 إعادة إمساك"},
             Case{"العربية", 2, "2 هبوطان ثابتان", "2 إعادتا إمساك"},
             Case{"العربية", 3, "3 هبوطات ثابتة", "3 إعادات إمساك"},
             Case{"العربية", 11, "11 هبوطًا ثابتًا", "11 إعادة إمساك"},
             Case{"العربية", 100, "100 هبوط ثابت", "100 إعادة إمساك"},
             Case{"עברית", 1, "1 נחיתה", "1 תפיסה"},
             Case{"עברית", 2, "2 נחיתות", "2 תפיסות"},
         }) {
        named.insert(language);
        Localization::SetLanguage(language);
        EXPECT_EQ(Localization::Count("count.sticks", count), sticks) << language;
        EXPECT_EQ(Localization::Count("count.regrabs", count), regrabs) << language;
    }
    EXPECT_EQ(named.size(), Localization::Languages().size()) << "every language that the game ships";
}

/// The English texts spell as the rest of the game's English does: "favourites", "colour".
TEST(LocalizationTest, TheEnglishTextsSpellEveryWordOneWay) {
    // Whole words in either case, with or without a plural s: "Colors" is found, "centered" is
    // not.
    const std::regex otherSpelling(R"(\b(favorite|color|center|gray)s?\b)", std::regex::icase);
    for (const auto& [key, entry] : AllEntries()) {
        const std::string english = entry["en"].As<std::string>();
        EXPECT_FALSE(std::regex_search(english, otherSpelling)) << key << ": " << english;
    }
}

/// A literal counts as a key when it has the form of one and begins with a topic of the table.
TEST(LocalizationTest, EveryKeyThatTheCodeUsesIsInTheTable) {
    std::set<std::string> topics;
    // The topic is what stands before the first dot: "error.kicked_by_server" gives "error".
    for (const auto& [key, entry] : AllEntries()) topics.insert(key.substr(0, key.find('.')));

    // Matches a quoted lower-case literal with at least one dot; group 1 is the key without its
    // quotes. The raw string needs the delimiter "re" because the pattern itself contains a
    // bracket followed by a quote, which would end a plain one.
    const std::regex literal(R"re("([a-z_]+(\.[a-z0-9_]+)+)")re");
    int keysSeen = 0;
    // The sources are expected in "src", next to the assets folder. The path is made canonical
    // first, so that links are resolved before the step to the parent.
    for (const auto& file : fs::recursive_directory_iterator(fs::canonical(Assets::Path("")).parent_path() / "src")) {
        if (!file.is_regular_file()) continue;
        for (const std::string& key : Matches(*Files::Read(file), literal)) {
            // Passes over other dotted literals, and file names that happen to begin with a topic,
            // such as "error.json".
            if (!topics.contains(key.substr(0, key.find('.'))) || key.ends_with(".json")) continue;
            EXPECT_TRUE(Localization::Has(key)) << key << " in " << file.path();
            ++keysSeen;
        }
    }
    // Keeps the test from passing on nothing, should the folder or the pattern stop yielding keys.
    // A key counts once for each file that uses it.
    EXPECT_GT(keysSeen, 30);
}

}  // namespace
