#pragma once

#include <string>

#include "engine/render/PropertyBlock.h"

/// The ways to shade a surface. Material.cpp lists the properties of each.
enum class Shader {
    /// Sunlight, ambient light and shadows. "_BaseMap" multiplies the colour; "_PrintMap" is laid over it.
    Lit,
    /// Lit, for a bar whose mesh is centred on its moving body and has rings along its length. Its ends stay where
    /// they would be with the body at "_BarPosition" (x, y, z, 0). Its colour is "_Color".
    BendingBar,
    /// Level ground with tiles that are fixed in the world.
    Floor,
    Water,
    /// Colour times texture, blended and not lit. Particles use it.
    Sprite,
    /// A ring over everything else, filled clockwise to "_Progress". Its mesh is a plane, which turns to the viewer.
    Indicator,
    /// See `Environment`.
    Sky,
};

/// A shader with values for its properties. Renderers share materials, so a change shows on all of them; copy one
/// to change it alone.
struct Material {
    /// With every property of the shader at its default.
    explicit Material(Shader shader, std::string name = {});

    /// The colour, under whichever name the shader has for it.
    Color MainColor() const;
    void SetMainColor(const Color& color);

    std::string name;
    Shader shader;
    /// Blended by its alpha over what is behind it, and casting no shadow.
    bool transparent;
    PropertyBlock properties;
};
