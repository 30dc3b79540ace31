#pragma once

#include <array>

#include "core/math/Color.h"
#include "engine/text/TextLayout.h"

/// What a text is for, which decides its font.
enum class TextRole { Logo, Score, Title, Heading, Button, Body, Caption };

struct Font {
    FontFace face = FontFace::Regular;
    float size = 0;  ///< Canvas units to the em.

    bool operator==(const Font&) const = default;
};

/// The look of every screen, from assets/theme.json. Lengths are units of a canvas of 1920 by 1080.
struct Theme {
    /// Read on first use. Throws `AssetError` for a broken file.
    static const Theme& Current();

    const Font& FontOf(TextRole role) const { return fonts[static_cast<size_t>(role)]; }

    Color accent;
    Color accentLight;
    Color onAccent;
    Color surface;   ///< Panels and cards.
    Color backdrop;  ///< Behind cards.
    Color inset;     ///< Fields, tracks and quiet buttons on a surface.
    Color outline;
    Color text;
    Color mutedText;
    Color glass;  ///< Translucent, for what lies over the 3D scene.
    Color onGlass;
    Color scrim;  ///< Dims what lies behind a dialog.
    Color shadow;
    Color danger;
    Color success;
    Color gold;

    float controlHeight = 0;
    float controlRadius = 0;
    float panelRadius = 0;
    float iconSize = 0;
    float spacing = 0;  ///< Between neighbors.
    float padding = 0;  ///< Inside a panel.
    float margin = 0;   ///< From the edge of the screen.

    std::array<Font, 7> fonts;
};
