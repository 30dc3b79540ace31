/*
 * Fills the theme from its JSON file, once, on the first call of `Current`. Tables pair each key
 * of the file with the member that takes its value, and the fonts are matched by position.
 */
#include "engine/ui/Theme.h"

#include "core/json/ContentNode.h"

namespace {

// A new color needs a member in `Theme`, a line here and a value in the file.
constexpr std::pair<std::string_view, Color Theme::*> ColorFields[] = {
    {"accent", &Theme::accent},       {"accentLight", &Theme::accentLight},
    {"onAccent", &Theme::onAccent},   {"surface", &Theme::surface},
    {"backdrop", &Theme::backdrop},   {"inset", &Theme::inset},
    {"outline", &Theme::outline},     {"text", &Theme::text},
    {"mutedText", &Theme::mutedText}, {"glass", &Theme::glass},
    {"onGlass", &Theme::onGlass},     {"scrim", &Theme::scrim},
    {"shadow", &Theme::shadow},       {"danger", &Theme::danger},
    {"success", &Theme::success},     {"gold", &Theme::gold},
};

constexpr std::pair<std::string_view, float Theme::*> MetricFields[] = {
    {"controlHeight", &Theme::controlHeight},
    {"controlRadius", &Theme::controlRadius},
    {"panelRadius", &Theme::panelRadius},
    {"iconSize", &Theme::iconSize},
    {"spacing", &Theme::spacing},
    {"padding", &Theme::padding},
    {"margin", &Theme::margin},
};

/// In the order of `TextRole`.
constexpr std::string_view RoleNames[] = {"logo", "score", "title", "heading", "button", "body", "caption"};

Font ReadFont(const ContentNode& node) {
    const auto face = node["face"].OneOf<FontFace>(
        {{"regular", FontFace::Regular}, {"bold", FontFace::Bold}, {"display", FontFace::Display}});
    return {face, node["size"].As<float>()};
}

Theme ReadTheme() {
    const ContentNode file = ContentNode::Load("theme.json");
    Theme theme;
    for (const auto& [name, field] : ColorFields) theme.*field = file["colors"][name].As<Color>();
    for (const auto& [name, field] : MetricFields) theme.*field = file["metrics"][name].As<float>();
    // Name i fills slot i, and `FontOf` picks the slot by the number of the role. `TextRole`,
    // `RoleNames` and the length of `fonts` must therefore change together.
    for (size_t i = 0; i < theme.fonts.size(); ++i) theme.fonts[i] = ReadFont(file["text"][RoleNames[i]]);
    return theme;
}

}  // namespace

const Theme& Theme::Current() {
    // If reading throws, the static stays uninitialized and the next call reads the file again.
    static const Theme theme = ReadTheme();
    return theme;
}
