/*
 * Turns the environment's sky material and ambient colour into the values that shaders light with,
 * which Apply hands to a program. The sky's properties are held by reference, so their material
 * must outlive this object.
 */
#include "engine/render/passes/Lighting.h"

#include "core/math/Rotation.h"
#include "engine/render/Skies.h"

namespace {

/// The shaders take the square of an sRGB value as its amount of light: near enough, and cheap to undo.
Vector3 LightOf(const Color& color) {
    return color.ToVector() * color.ToVector();
}

}  // namespace

Lighting::Lighting(const Environment& environment)
    : sky((environment.skybox ? environment.skybox : Skies::All().front().material)->properties),
      toSun(Math::Euler(-sky.Get<float>("_SunHeight"), sky.Get<float>("_SunBearing"), 0) * Axis::Forward),
      sunLight(LightOf(sky.Get<Color>("_SunColor"))),
      ambientLight(LightOf(environment.ambientLight)),
      zenithColor(SkyColor("_ZenithColor")),
      hazeColor(SkyColor("_HorizonColor")),
      hazeDistance(std::max(sky.Get<float>("_HazeDistance"), 1.0f)) {}

Vector3 Lighting::SkyColor(PropertyId id) const {
    // The root makes light, the square of these values, grow in proportion to exposure: 0.25 gives
    // a gain of 1, and 1 gives 2.
    const float gain = 2 * std::sqrt(std::max(sky.Get<float>("_Exposure"), 0.0f));
    return glm::min(Vector3(sky.Get<Color>(id).ToVector() * sky.Get<Color>("_Tint").ToVector()) * gain, 1.0f);
}

void Lighting::Apply(ShaderProgram& program) const {
    program.Set("toSun", toSun);
    program.Set("sunLight", sunLight);
    program.Set("ambientLight", ambientLight);
    program.Set("zenithColor", zenithColor);
    program.Set("hazeColor", hazeColor);
    // The constructor keeps the distance at 1 or more, so this cannot divide by zero; 100 gives
    // 0.0001.
    program.Set("hazeDensity", 1 / (hazeDistance * hazeDistance));
}
