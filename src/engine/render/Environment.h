#pragma once

#include <memory>

#include "engine/render/Material.h"

/// A glow around the brightest parts of the picture.
struct Bloom {
    float threshold = 0.9f;  ///< The brightness, from 0 to 1, above which things glow.
    float intensity = 0;     ///< 0 switches it off.
};

/// The light and air that every camera sees. The skybox material also gives the sunlight, the haze and what shiny
/// surfaces reflect, so there is nothing to refresh after a change. Its "_Tint" is neutral at middle grey; its
/// "_SunHeight" is in degrees above the horizon, and its "_SunBearing" in degrees from +Z towards +X.
struct Environment {
    /// Without one, the first of the `Skies` is shown.
    std::shared_ptr<Material> skybox;
    Color ambientLight{0.72f, 0.76f, 0.84f};
    Bloom bloom;

    /// That of the running engine.
    static Environment& Current();
};
