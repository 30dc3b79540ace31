/*
 * Lists the device's fonts through Fontconfig as "family - style" names, then picks from such
 * names one font per script. The language sets the order of the scripts, and a fixed list for each
 * script sets the order of the families. The choosing functions take the names as an argument and
 * do not ask the device, so they give the same answer for the same list.
 */
#include "engine/text/SystemFontFallbacks.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "core/Log.h"

namespace SystemFontFallbacks {
namespace {

// `ListInstalledFonts` joins names with it and `StylesOf` splits them at it, so both must use the
// same one.
constexpr std::string_view Separator = " - ";
// Best first; `FindInstalledFont` relies on this order.
constexpr std::string_view PreferredStyles[] = {"Regular", "W3", "Medium"};

// Best first. "Droid Sans Fallback" closes all four lists, so several scripts can end up with the
// same font.
std::vector<std::string_view> CandidateFamilies(Script script) {
    switch (script) {
        case Script::SimplifiedChinese:
            return {"Noto Sans CJK SC", "PingFang SC", "Microsoft YaHei", "Noto Sans SC", "Droid Sans Fallback"};
        case Script::TraditionalChinese:
            return {"Noto Sans CJK TC", "PingFang TC", "Microsoft JhengHei", "Noto Sans TC", "Droid Sans Fallback"};
        case Script::Japanese:
            return {"Noto Sans CJK JP", "Hiragino Sans", "Hiragino Kaku Gothic ProN",
                    "Yu Gothic",        "Noto Sans JP",  "Droid Sans Fallback"};
        case Script::Korean:
            return {"Noto Sans CJK KR", "Apple SD Gothic Neo", "Malgun Gothic", "Noto Sans KR", "Droid Sans Fallback"};
    }
    return {};
}

// Languages outside this group, such as "en", get Simplified Chinese, just as "zh-Hans" does.
Script FirstScript(std::string_view languageCode) {
    if (languageCode == "ja") return Script::Japanese;
    if (languageCode == "ko") return Script::Korean;
    return languageCode == "zh-Hant" ? Script::TraditionalChinese : Script::SimplifiedChinese;
}

// The views point into `installedNames`, which must outlive them. "Noto Sans JP - Medium" gives
// "Medium" for the family "Noto Sans JP"; the family must match in full.
std::vector<std::string_view> StylesOf(std::string_view family, std::span<const std::string> installedNames) {
    std::vector<std::string_view> styles;
    for (const std::string_view name : installedNames) {
        const size_t split = name.find(Separator);
        if (split != name.npos && name.substr(0, split) == family) {
            styles.push_back(name.substr(split + Separator.size()));
        }
    }
    return styles;
}

// Takes the first value where a font lists several names. The string belongs to the pattern, so
// callers copy it.
const char* Property(const FcPattern* font, const char* property) {
    FcChar8* value = nullptr;
    return FcPatternGetString(font, property, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

std::vector<std::string> ListInstalledFonts() {
    std::vector<std::string> names;
    // The set belongs to Fontconfig and must not be freed here. It can be null, which leaves the
    // list empty.
    if (const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem)) {
        for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
            names.push_back(fmt::format("{}{}{}", Property(font, FC_FAMILY), Separator, Property(font, FC_STYLE)));
        }
    }
    // The language changes only the order of the scripts, so any code would show whether at least
    // one of them has a font.
    if (Choose("", names).empty()) {
        Log::Error("No CJK system font found; Chinese, Japanese and Korean chat will show missing glyphs.");
    }
    return names;
}

}  // namespace

std::array<Script, 4> ScriptOrder(std::string_view languageCode) {
    std::array order{Script::SimplifiedChinese, Script::TraditionalChinese, Script::Japanese, Script::Korean};
    const auto first = std::ranges::find(order, FirstScript(languageCode));
    // Moves one script to the front and keeps the order of the rest: for Korean, the result is
    // Korean, Simplified Chinese, Traditional Chinese, Japanese.
    std::rotate(order.begin(), first, first + 1);
    return order;
}

std::optional<InstalledFont> FindInstalledFont(Script script, std::span<const std::string> installedNames) {
    for (const std::string_view family : CandidateFamilies(script)) {
        const std::vector<std::string_view> styles = StylesOf(family, installedNames);
        if (styles.empty()) continue;
        // Searching the preferences, not the styles, makes their order count: with "Bold",
        // "Medium" and "Regular" installed, "Regular" wins. With none of them installed, the first
        // style listed is taken.
        const auto preferred = std::ranges::find_first_of(PreferredStyles, styles);
        const std::string_view style = preferred != std::end(PreferredStyles) ? *preferred : styles.front();
        return InstalledFont{std::string(family), std::string(style)};
    }
    return std::nullopt;
}

std::vector<InstalledFont> Choose(std::string_view languageCode, std::span<const std::string> installedNames) {
    std::vector<InstalledFont> fonts;
    for (const Script script : ScriptOrder(languageCode)) {
        const auto font = FindInstalledFont(script, installedNames);
        // A font shared by several scripts keeps its earliest place.
        if (font && std::ranges::find(fonts, *font) == fonts.end()) fonts.push_back(*font);
    }
    return fonts;
}

std::span<const std::string> InstalledNames() {
    static const std::vector<std::string> names = ListInstalledFonts();
    return names;
}

}  // namespace SystemFontFallbacks
