/*
 * Reads every text file into one table on first use and answers lookups from it. A key leads to an
 * array with one text per shipped language, and a single index picks both the current language and
 * its place in those arrays. Missing translations are filled with English while the table is read,
 * so lookups need no fallback between languages.
 */
#include "engine/text/Localization.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "core/Assets.h"
#include "core/json/ContentNode.h"
#include "engine/text/CountedText.h"

namespace {

constexpr auto Shipped = std::to_array<Language>({
    {"en", "English"},
    {"es", "Español"},
    {"fr", "Français"},
    {"de", "Deutsch"},
    {"it", "Italiano"},
    {"pt", "Português"},
    {"ru", "Русский"},
    {"tr", "Türkçe"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"zh-Hans", "简体中文"},
    {"zh-Hant", "繁體中文"},
    {"ar", "العربية"},
    {"he", "עברית"},
});

/// The texts under these keys are plural patterns, read through `Localization::Count`.
constexpr std::string_view CountKeyPrefix = "count.";

using Translations = std::array<std::string, Shipped.size()>;
using Table = std::map<std::string, Translations, std::less<>>;

// An index into `Shipped` and into every `Translations`. `SetLanguage` alone writes it and keeps
// it in range.
int currentIndex = 0;

Translations ReadTranslations(std::string_view key, const ContentNode& entry) {
    const auto english = entry["en"].As<std::string>();
    Translations translations;
    for (size_t i = 0; i < Shipped.size(); ++i) {
        translations[i] = entry.Get(Shipped[i].code, english);
        // Formatting a trial count of 1 parses the whole pattern, so a broken one fails here and
        // not when a player meets it. English text that fills a gap is tried under the other
        // language's rules.
        if (key.starts_with(CountKeyPrefix) && !CountedText::Format(translations[i], Shipped[i].code, 1))
            entry.Fail(std::string("no plural pattern with an \"other\" form in ") + std::string(Shipped[i].code));
    }
    return translations;
}

Table ReadTable() {
    Table table;
    for (const std::string& file : Assets::List("texts", ".json")) {
        for (const auto& [key, entry] : ContentNode::Load(file).Members()) {
            // `emplace` keeps the first entry and reports false for a key that is already there.
            if (!table.emplace(key, ReadTranslations(key, entry)).second) entry.Fail("another file has this key too");
        }
    }
    return table;
}

const Table& LoadedTable() {
    // If reading throws, the static stays uninitialised and the next call reads again.
    static const Table table = ReadTable();
    return table;
}

bool StartsWithPlaceholder(std::string_view text) {
    // One digit only, so "{0}" to "{9}" count and "{10}" stays as written. The cast matters
    // because `isdigit` is undefined for negative chars, which UTF-8 bytes can be.
    return text.size() >= 3 && text[0] == '{' && std::isdigit(static_cast<unsigned char>(text[1])) && text[2] == '}';
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (!StartsWithPlaceholder(pattern)) {
            text += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        if (const size_t index = pattern[1] - '0'; index < arguments.size()) {
            // Arguments go straight to the output and are not scanned again, so a "{0}" inside one
            // stays as it is.
            text += arguments[index];
        } else if (text.ends_with(' ')) {
            // The space before a missing argument goes too: "Level {0} {1}" with only "5" gives
            // "Level 5", without a trailing space.
            text.pop_back();
        }
        pattern.remove_prefix(3);
    }
    return text;
}

}  // namespace

void Localization::Load() {
    LoadedTable();
}

std::span<const Language> Localization::Languages() {
    return Shipped;
}

int Localization::IndexOf(std::string_view languageName) {
    const auto match = std::ranges::find(Shipped, languageName, &Language::name);
    return match == Shipped.end() ? -1 : static_cast<int>(match - Shipped.begin());
}

const Language& Localization::Current() {
    return Shipped[currentIndex];
}

void Localization::SetLanguage(std::string_view languageName) {
    // An unknown name gives -1, which becomes 0, the place of English. English must therefore stay
    // first in `Shipped`.
    const int index = std::max(IndexOf(languageName), 0);
    // The new index is stored before the event is raised, so handlers already see the new language
    // in `Current()`. Choosing the same language again raises nothing.
    if (std::exchange(currentIndex, index) != index) LanguageChanged().Raise();
}

Event<>& Localization::LanguageChanged() {
    static Event<> event;
    return event;
}

bool Localization::Has(std::string_view key) {
    return LoadedTable().contains(key);
}

std::string Localization::Text(std::string_view key, const std::vector<std::string>& arguments) {
    const auto entry = LoadedTable().find(key);
    return entry == LoadedTable().end() ? std::string(key) : FillPlaceholders(entry->second[currentIndex], arguments);
}

std::string Localization::Count(std::string_view key, int64_t count) {
    const auto entry = LoadedTable().find(key);
    const std::optional<std::string> text =
        entry == LoadedTable().end() ? std::nullopt
                                     : CountedText::Format(entry->second[currentIndex], Current().code, count);
    // Reached for an unknown key and for a failed format alike: 3 of "count.stick" reads "3
    // count.stick".
    return text ? *text : std::to_string(count) + " " + std::string(key);
}
