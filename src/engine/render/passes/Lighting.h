#pragma once

#include "engine/render/Environment.h"
#include "engine/render/gl/ShaderProgram.h"

/// The environment as the shaders take it; see shaders/lighting.glsl.
struct Lighting {
    explicit Lighting(const Environment& environment);

    /// Sets the uniforms of the program in use.
    void Apply(ShaderProgram& program) const;

    /// One of the sky's colours under its tint and exposure, in sRGB.
    Vector3 SkyColor(PropertyId id) const;

    const PropertyBlock& sky;
    Vector3 toSun;
    Vector3 sunLight;
    Vector3 ambientLight;
    Vector3 zenithColor;
    Vector3 hazeColor;
    float hazeDistance;
};
