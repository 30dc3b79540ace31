/*
 * Gives each new material the full set of its shader's properties, at their defaults. That set is
 * also the list of what a content file may change, because `Materials::ReadProperties` refuses
 * names that aren't in it. A new property therefore has to be added here before a file can set it.
 */
#include "engine/render/Material.h"

namespace {

const std::shared_ptr<Texture> NoTexture;
const Vector4 Untiled(1, 1, 0, 0);

// The defaults, the getter and the setter all ask here, so they agree on the name. The sky's
// defaults have no such property, which is why the getter brings white as its fallback.
PropertyId MainColorOf(Shader shader) {
    return shader == Shader::BendingBar ? "_Color" : "_BaseColor";
}

PropertyBlock SkyDefaults() {
    return {{"_Tint", Color{0.5f, 0.5f, 0.5f}},
            {"_Exposure", 1.0f},
            {"_ZenithColor", Color{0.2f, 0.5f, 0.9f}},
            {"_HorizonColor", Color{0.8f, 0.9f, 1}},
            {"_CloudColor", Color::White()},
            {"_CloudShadeColor", Color{0.8f, 0.87f, 0.96f}},
            {"_CloudCover", 0.5f},
            {"_Stars", 0.0f},
            {"_SunColor", Color{0.85f, 0.82f, 0.75f}},
            {"_SunHeight", 55.0f},
            {"_SunBearing", -140.0f},
            {"_HazeDistance", 150.0f}};
}

// The type of a default matters as much as its value, since a content file's value is read as the
// same type. A number must be written as a float here, and an absent texture as a null texture
// pointer.
PropertyBlock DefaultsOf(Shader shader) {
    if (shader == Shader::Sky) return SkyDefaults();
    PropertyBlock properties{{MainColorOf(shader), Color::White()}, {"_BaseMap", NoTexture}, {"_BaseMap_ST", Untiled}};
    if (shader == Shader::Lit || shader == Shader::BendingBar) {
        properties.Set("_Smoothness", 0.25f);
        properties.Set("_Metallic", 0.0f);
        properties.Set("_Emission", 0.0f);
    }
    if (shader == Shader::Lit) properties.Set("_PrintMap", NoTexture);
    // A last component of 1 stands for no rest position: the bar is straight.
    if (shader == Shader::BendingBar) properties.Set("_BarPosition", Vector4(0, 0, 0, 1));
    if (shader == Shader::Floor) properties.Set("_TileSize", 2.0f);
    if (shader == Shader::Indicator) properties.Set("_Progress", 0.0f);
    return properties;
}

}  // namespace

// The shader only suggests whether the material is transparent; an entry in the materials file can
// override it.
Material::Material(Shader shader, std::string name)
    : name(std::move(name)),
      shader(shader),
      transparent(shader == Shader::Water || shader == Shader::Sprite || shader == Shader::Indicator),
      properties(DefaultsOf(shader)) {}

Color Material::MainColor() const {
    return properties.Get(MainColorOf(shader), Color::White());
}

void Material::SetMainColor(const Color& color) {
    properties.Set(MainColorOf(shader), color);
}
