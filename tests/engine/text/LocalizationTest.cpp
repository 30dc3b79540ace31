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
    EXPECT_EQ(Localization::Text("A map of {0}", {"x"}), "A map of {0}");
    Localization::SetLanguage("Suomi");
    EXPECT_EQ(Localization::Text("error.kicked_by_server"), "You were removed from the room.");
}

TEST(LocalizationTest, EveryTextIsInEveryLanguageWithTheSamePlaceholders) {
    const std::regex placeholder(R"((\{[^}]*\}))");
    for (const auto& [key, entry] : AllEntries()) {
        EXPECT_EQ(entry.Members().size(), Localization::Languages().size()) << key;
        for (const Language& language : Localization::Languages()) {
            const auto text = entry.Get<std::string>(language.code, "");
            EXPECT_NE(text, "") << key << " in " << language.code;
            EXPECT_EQ(Matches(text, placeholder), Matches(entry["en"].As<std::string>(), placeholder)) << text;
            EXPECT_TRUE(TextLayout(text, {}).IsComplete()) << "the fonts lack a character of " << text;
        }
    }
}

/// A literal counts as a key when it has the form of one and begins with a topic of the table.
TEST(LocalizationTest, EveryKeyThatTheCodeUsesIsInTheTable) {
    std::set<std::string> topics;
    for (const auto& [key, entry] : AllEntries()) topics.insert(key.substr(0, key.find('.')));

    const std::regex literal(R"re("([a-z_]+(\.[a-z0-9_]+)+)")re");
    int keysSeen = 0;
    for (const auto& file : fs::recursive_directory_iterator(fs::canonical(Assets::Path("")).parent_path() / "src")) {
        if (!file.is_regular_file()) continue;
        for (const std::string& key : Matches(*Files::Read(file), literal)) {
            if (!topics.contains(key.substr(0, key.find('.'))) || key.ends_with(".json")) continue;
            EXPECT_TRUE(Localization::Has(key)) << key << " in " << file.path();
            ++keysSeen;
        }
    }
    EXPECT_GT(keysSeen, 30);
}

}  // namespace
