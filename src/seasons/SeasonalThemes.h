#pragma once

#include <memory>

#include "engine/render/Material.h"

/// What an event changes at full intensity. A theme that is not enabled changes nothing.
namespace Velmora::Seasons {

struct SeasonalSkyTheme {
    bool isEnabled = false;
    Color tint{0.5f, 0.5f, 0.5f, 0.5f};  ///< Middle grey leaves the sky as it is.
    float exposure = 1;
    bool tintsAmbient = false;
    Color ambient{0.5f, 0.5f, 0.5f, 1};
};

/// Something that falls all around the camera.
struct SeasonalWeatherTheme {
    bool isEnabled = false;
    std::shared_ptr<Material> material;  ///< Soft dots when null.
    float maxEmissionRate = 120;         ///< Particles a second.
    Color color = Color::White();
    Vector2 sizeRange{0.06f, 0.16f};
    Vector2 fallSpeedRange{0.8f, 1.8f};
    float gravityModifier = 0;
    float drift = 0.6f;
    float spinDegreesPerSecond = 0;
    Vector3 volumeSize{34, 1, 34};  ///< In the world's axes.
    float spawnHeight = 14;         ///< Above the camera.
    float lifetime = 16;
    int maxParticles = 1200;
};

struct SeasonalBloomTheme {
    bool isEnabled = false;
    float threshold = 1.8f;
    float intensity = 0.7f;
};

struct StripePattern {
    bool isEnabled = false;
    Color first{0.85f, 0.12f, 0.15f, 1};
    Color second = Color::White();
    int stripeCount = 10;
    float skew = 0.4f;

    bool operator==(const StripePattern&) const = default;
};

struct SeasonalSurfaceTheme {
    bool isEnabled = false;
    Color tint = Color::White();
    std::shared_ptr<Texture> texture;
    StripePattern stripes;  ///< Used when there is no texture.
    Vector2 textureScale{1};
    float textureThreshold = 0.6f;  ///< The intensity from which the texture shows.

    /// Null when none shows at that intensity.
    std::shared_ptr<Texture> ResolveTexture(float intensity) const;
    Vector4 Tiling() const { return {textureScale, 0, 0}; }
};

enum class SeasonalSurface { Ground, Bar };
enum class SeasonalDecorSet { Menu, Level };

}  // namespace Velmora::Seasons
