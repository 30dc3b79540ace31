#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Material.h"

/// How an emitter's particles are born and move. A `Vector2` here is a range to choose from at random.
struct ParticleSettings {
    /// Particles are born in a box of this size around the emitter, along its axes.
    Vector3 volume;
    /// They leave along the emitter's forward axis or up to this many degrees off it; 180 is every way.
    float spread = 0;
    Vector2 speed{1};
    Vector2 lifetime{1};
    Vector2 size{0.1f};
    /// Each takes a colour between these two.
    Color color = Color::White();
    std::optional<Color> otherColor;

    float gravityModifier = 0;
    float drag = 0;  ///< The rate at which speed decays, per second.
    /// The speed at which a slowly changing wind pushes them about; its eddies per unit, and changes per second.
    float drift = 0;
    float driftFrequency = 0.2f;
    float driftScrollSpeed = 0.3f;
    float maxSpin = 0;  ///< Degrees a second, either way.

    float endScale = 1;      ///< The size at death over that at birth.
    float fadeShare = 0.2f;  ///< The last part of the lifetime, in which they fade.

    int burstCount = 0;      ///< Born at every `Play`.
    float emissionRate = 0;  ///< Born each second while playing.
    int maxParticles = 200;
    /// `Play` starts as if it had been emitting for a whole lifetime.
    bool prewarm = false;

    /// Soft dots when null.
    std::shared_ptr<Material> material;

    /// An entry of assets/particles.json, whose members have these names.
    static ParticleSettings Load(std::string_view name);
};
