/*
 * Translates between a language's own name and its short code by searching one table in either
 * direction, so a language added as one row works both ways. A miss falls back to English in both
 * functions.
 */
#include "backend/dto/LanguageNames.h"

#include <vector>

#include "core/Lookup.h"

namespace {

// The views point at string literals, which live as long as the program, so callers may keep what
// the lookups return.
struct Language {
    std::string_view code;
    std::string_view name;
};

// clang-format off
const std::vector<Language> Known{
    {"af", "Afrikaans"}, {"ar", "العربية"}, {"eu", "Euskara"}, {"be", "Беларуская"},
    {"bg", "Български"}, {"ca", "Català"}, {"zh", "中文"}, {"zh-Hans", "简体中文"},
    {"zh-Hant", "繁體中文"}, {"cs", "Čeština"}, {"da", "Dansk"}, {"nl", "Nederlands"},
    {"en", "English"}, {"et", "Eesti"}, {"fi", "Suomi"}, {"fr", "Français"},
    {"de", "Deutsch"}, {"el", "Ελληνικά"}, {"he", "עברית"}, {"hu", "Magyar"},
    {"is", "Íslenska"}, {"id", "Bahasa Indonesia"}, {"it", "Italiano"}, {"ja", "日本語"},
    {"ko", "한국어"}, {"lv", "Latviešu"}, {"lt", "Lietuvių"}, {"no", "Norsk"},
    {"pl", "Polski"}, {"pt", "Português"}, {"ro", "Română"}, {"ru", "Русский"},
    {"sr", "Српски / Hrvatski"}, {"sk", "Slovenčina"}, {"sl", "Slovenščina"}, {"es", "Español"},
    {"sv", "Svenska"}, {"th", "ไทย"}, {"tr", "Türkçe"}, {"uk", "Українська"},
};
// clang-format on

}  // namespace

std::string_view LanguageNames::CodeOf(std::string_view name) {
    const Language* language = FindBy(Known, &Language::name, name);
    return language ? language->code : "en";
}

// Going there and back does not preserve an unknown code: it becomes "English", and CodeOf then
// gives "en".
std::string_view LanguageNames::NameOf(std::string_view code) {
    const Language* language = FindBy(Known, &Language::code, code);
    return language ? language->name : "English";
}
