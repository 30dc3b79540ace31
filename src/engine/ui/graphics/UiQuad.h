#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/math/Color.h"
#include "engine/ui/UiRect.h"

class Texture;

/// A fragment shader of one's own for a `UiImage`. It reads `in vec2 uv` (0 to 1 from the bottom left) and
/// `in vec4 tint` (the image's colour and fade), and writes a colour whose alpha is not multiplied in.
struct UiMaterial {
    std::string shader;  ///< assets/shaders/<shader>.frag
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
};

/// One rectangle to draw. Its lengths are in the widget's units.
struct UiQuad {
    enum class Look { Flat, Rounded, Bordered, Shadow, Arc, Picture, Text, Custom };

    Look look = Look::Flat;
    UiTransform transform;
    UiRect rect;
    UiRect clip;  ///< In pixels.

    Color topColor;
    Color bottomColor;
    Color borderColor;
    float radius = 0;
    float border = 0;       ///< Also the thickness of an arc.
    float softness = 0;     ///< How far a shadow fades to either side of its edge.
    float fill = 1;         ///< The share of a full turn that an arc covers.
    bool isHollow = false;  ///< Its middle will be covered, and need not be drawn.

    Texture* texture = nullptr;
    UiRect uvRect{{0, 0}, {1, 1}};
    const UiMaterial* material = nullptr;
};

/// Back to front.
using UiQuads = std::vector<UiQuad>;
