#include "engine/render/passes/SkyPainter.h"

#include <random>

#include "engine/objects/Time.h"

namespace {

constexpr int StarCount = 500;
constexpr int CloudCount = 34;
constexpr float CloudDegreesPerSecond = 0.12f;
/// Stepping round by this angle spreads any number of clouds evenly.
constexpr float GoldenAngle = 137.508f;

enum Section { Stars, Clouds };

/// The sky is the same in every run, and leaves the game's random numbers alone.
class SkyDice {
public:
    float Range(float from, float to) {
        return Math::Lerp(from, to, static_cast<float>(engine()) / static_cast<float>(std::minstd_rand::max()));
    }

private:
    std::minstd_rand engine{20};
};

/// A disc on the plane that touches the sky in the direction `facing`. The vertex normal carries the height above the
/// cloud's flat base, in cloud heights, and the cover from which the cloud shows; see shaders/clouds.vert.
void AddPuff(Geometry& geometry, const Quaternion& facing, const Vector2& center, float radius, float cloudHeight,
             float cover) {
    const auto corner = [&](float u, float v) {
        const Vector2 place(center.x + u * radius, std::max(center.y + v * radius, 0.0f));
        return Vertex{facing * Vector3(place, 1), {place.y / cloudHeight, cover, 0}, (place - center) / radius};
    };
    geometry.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
}

/// A row of large puffs with a row of small ones in front. Clouds near the horizon are far away, and so smaller.
void AddCloud(Geometry& geometry, int index, SkyDice& dice) {
    const float lift = std::pow(dice.Range(0, 1), 1.7f);
    const Quaternion facing = Math::Euler(-Math::Lerp(5, 38, lift), GoldenAngle * static_cast<float>(index) + 24, 0);
    const float height = Math::Lerp(0.05f, 0.11f, lift) * dice.Range(0.8f, 1.25f);
    const float halfWidth = height * dice.Range(1.3f, 2);
    const float cover = static_cast<float>(index) / CloudCount;
    for (const auto& [count, scale] : {std::pair(6, 0.62f), std::pair(7, 0.36f)}) {
        for (int i = 0; i < count; ++i) {
            const float along = Math::Lerp(-1, 1, static_cast<float>(i) / static_cast<float>(count - 1));
            const float radius = height * scale * (1 - 0.6f * along * along) * dice.Range(0.8f, 1.2f);
            const Vector2 center((along + dice.Range(-0.08f, 0.08f)) * halfWidth * (1.2f - scale / 2),
                                 radius * dice.Range(0.3f, 0.75f));
            AddPuff(geometry, facing, center, radius, height, cover);
        }
    }
}

std::array<Geometry, 2> BuildStarsAndClouds() {
    std::array<Geometry, 2> sections;
    SkyDice dice;
    for (int i = 0; i < CloudCount; ++i) AddCloud(sections[Clouds], i, dice);
    for (int i = 0; i < StarCount; ++i) {
        const float height = std::asin(dice.Range(0.12f, 1)) * Math::RadToDeg;
        const float radius = dice.Range(0.0014f, 0.0032f);
        AddPuff(sections[Stars], Math::Euler(-height, dice.Range(0, 360), 0), {0, radius}, radius, radius, 0);
    }
    return sections;
}

}  // namespace

void SkyPainter::DrawGradient(const View& view, const Lighting& lighting) {
    const View::Lens& lens = view.GetLens();
    const float halfHeight = lens.orthographic ? 0 : lens.halfHeight;
    gradientProgram.Use();
    lighting.Apply(gradientProgram);
    gradientProgram.Set("screenToDirection",
                        Math::Compose({}, view.Rotation(), {halfHeight * lens.aspect, halfHeight, 1}));
    triangle.Draw();
}

void SkyPainter::DrawClouds(const View& view, const Lighting& lighting) {
    if (view.GetLens().orthographic) return;
    if (clouds.SectionCount() == 0) clouds.SetSections(BuildStarsAndClouds());
    const auto drift = static_cast<float>(std::fmod(Time::Game() * CloudDegreesPerSecond, 360));
    clouds.Bind();
    cloudProgram.Use();
    lighting.Apply(cloudProgram);
    cloudProgram.Set("skyToClip", view.WorldToClip() * Math::Compose({}, Math::Euler(0, drift, 0)));
    cloudProgram.Set("cover", lighting.sky.Get<float>("_CloudCover"));
    if (const float stars = lighting.sky.Get<float>("_Stars"); stars > 0) {
        cloudProgram.Set("litColor", Vector4(1, 1, 1, stars));
        cloudProgram.Set("shadeColor", Vector3(1));
        clouds.Draw(Stars);
    }
    cloudProgram.Set("litColor", Vector4(lighting.SkyColor("_CloudColor"), 1));
    cloudProgram.Set("shadeColor", lighting.SkyColor("_CloudShadeColor"));
    clouds.Draw(Clouds);
}
