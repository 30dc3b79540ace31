#include "engine/text/FontContext.h"

#include <map>
#include <string>

#include "engine/text/Localization.h"
#include "engine/text/SystemFontFallbacks.h"
#include "platform/DeviceLanguage.h"

namespace {

using ContextPointer = std::unique_ptr<PangoContext, FontContext::Unref>;

/// The emoji font is never named: it would take the digits. The shaper finds it when it meets an emoji.
constexpr const char* TextFamilies = "Inter,Noto Sans Arabic,Noto Sans Hebrew";
constexpr const char* IconFamily = "Material Icons";

/// The game's language decides the forms of Han characters when it uses them, and the device's otherwise.
std::string HanLanguage() {
    const std::string_view game = Localization::Current().code;
    return game == "ja" || game == "ko" || game.starts_with("zh") ? std::string(game) : DeviceLanguage::Code();
}

const char* LanguageTag(std::string_view code) {
    if (code == "zh-Hans") return "zh-cn";
    return code == "zh-Hant" ? "zh-tw" : code.data();
}

std::string FamilyList() {
    std::string families = TextFamilies;
    for (const auto& font : SystemFontFallbacks::Choose(HanLanguage(), SystemFontFallbacks::InstalledNames())) {
        families += "," + font.family;
    }
    return families;
}

PangoWeight WeightOf(FontFace face) {
    switch (face) {
        case FontFace::Regular: return PANGO_WEIGHT_MEDIUM;
        case FontFace::Bold: return PANGO_WEIGHT_BOLD;
        case FontFace::Display: return PANGO_WEIGHT_ULTRABOLD;
        case FontFace::Icons: break;
    }
    return PANGO_WEIGHT_NORMAL;
}

void SetFont(PangoContext* context, FontFace face) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, face == FontFace::Icons ? IconFamily : FamilyList().c_str());
    pango_font_description_set_weight(font, WeightOf(face));
    pango_font_description_set_style(font, face == FontFace::Display ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(font, FontContext::ShapingSize * PANGO_SCALE);
    pango_context_set_font_description(context, font);
    pango_font_description_free(font);
}

/// Hinting would tie the measures to one size.
void TurnHintingOff(PangoContext* context) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
}

ContextPointer NewContext(FontFace face, bool rightToLeft, std::string_view languageCode) {
    ContextPointer context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    pango_context_set_language(context.get(), pango_language_from_string(LanguageTag(languageCode)));
    pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    SetFont(context.get(), face);
    TurnHintingOff(context.get());
    return context;
}

}  // namespace

/// Fontconfig refers to its memory by offsets, which the leak checker cannot follow, so it would report as lost what
/// the font map still holds. The session bus connection that SDL opens for a real window is kept by libdbus until
/// the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1.so\n";
}

/// A run without leaks prints nothing.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

FontContext::LayoutPointer FontContext::NewLayout(FontFace face, bool rightToLeft) {
    static std::map<std::tuple<FontFace, bool, std::string_view>, ContextPointer> contexts;
    const std::string_view language = face == FontFace::Icons ? "en" : Localization::Current().code;
    ContextPointer& context = contexts[{face, rightToLeft, language}];
    if (!context) context = NewContext(face, rightToLeft, language);
    return LayoutPointer(pango_layout_new(context.get()));
}
