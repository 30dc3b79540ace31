#pragma once

#include <pango/pangocairo.h>

#include <memory>

#include "engine/text/TextLayout.h"

/// The fonts behind `TextLayout`; nothing outside this folder includes this file.
namespace FontContext {

/// All texts are shaped at this one size in pixels and scaled from there, so that few fonts are ever opened.
constexpr int ShapingSize = 64;

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using LayoutPointer = std::unique_ptr<PangoLayout, Unref>;

/// An empty layout in the fonts that suit the current language.
LayoutPointer NewLayout(FontFace face, bool rightToLeft);

}  // namespace FontContext
