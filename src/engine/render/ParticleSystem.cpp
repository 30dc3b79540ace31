/*
 * Simulates particles on the processor and draws them as squares that face the viewer. Each update
 * moves and ages the living ones, removes the expired and then, while playing, adds new ones.
 * Particles are kept in world coordinates, so they don't follow the emitter once born. The mesh is
 * rebuilt from them for each view that asks, always in the same object, so it fits only the latest
 * view.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/objects/Random.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Time.h"

namespace {

constexpr float Gravity = 9.81f;
constexpr float PrewarmStep = 0.1f;
constexpr int DotSize = 64;
constexpr float DotSolidShare = 0.45f;
/// Particles fade within this distance of the viewer, where one would cover the picture.
constexpr float NearFadeDistance = 1.5f;

Bitmap PaintSoftDot() {
    // Half of 63, which is also the centre's coordinate, so the first and last columns are equally
    // far from the centre.
    constexpr float Radius = (DotSize - 1) / 2.0f;
    Bitmap dot(DotSize, DotSize);
    for (int y = 0; y < DotSize; ++y) {
        for (int x = 0; x < DotSize; ++x) {
            const float distance = glm::length(Vector2(x, y) - Radius) / Radius;
            const float fade = Math::SmoothStep(Math::InverseLerp(DotSolidShare, 1, distance));
            dot.At(x, y) = Pixel::From(Color::White().WithAlpha(1 - fade));
        }
    }
    return dot;
}

std::shared_ptr<Material> SoftDotMaterial() {
    const auto material = std::make_shared<Material>(Shader::Sprite);
    material->properties.Set("_BaseMap", ParticleSystem::SoftDot());
    return material;
}

float Within(const Vector2& range) {
    return Math::Lerp(range.x, range.y, Random::Range(0, 1));
}

/// Spread evenly over the cap of the sphere around +Z.
Vector3 DirectionWithin(float degrees) {
    // Equal slices of a sphere along an axis have equal areas, so an even choice of z spreads
    // directions evenly; an even choice of angle would crowd them round the axis. 0 degrees leaves
    // only z = 1, 90 gives half the sphere, and 180 lets z run from -1 to 1.
    const float z = Within({std::cos(degrees * Math::DegToRad), 1});
    const float around = Random::Range(0, 2 * Math::Pi);
    return {Vector2(std::cos(around), std::sin(around)) * std::sqrt(1 - z * z), z};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial)
    : Renderer(std::array{initial.material ? initial.material : SoftDotMaterial()}), settings(std::move(initial)) {
    castsShadows = false;
    // A negative maximum would turn into an enormous unsigned size.
    particles.reserve(std::max(settings.maxParticles, 0));
}

const std::shared_ptr<Texture>& ParticleSystem::SoftDot() {
    // Painted at the first call and then shared by every system that uses it.
    static const auto dot = std::make_shared<Texture>(PaintSoftDot());
    return dot;
}

void ParticleSystem::Play() {
    // Set before the prewarming, because `Simulate` adds particles only while playing.
    playing = true;
    if (settings.prewarm) {
        // Runs until the longest-lived particle could have expired: a longest lifetime of 0.25
        // takes three steps.
        for (float time = 0; time < settings.lifetime.y; time += PrewarmStep) Simulate(PrewarmStep);
    }
    // Comes after the prewarming, which would otherwise age the burst or use it up.
    Emit(settings.burstCount);
}

void ParticleSystem::Update() {
    Simulate(Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
    windPhase += 2 * Math::Pi * settings.driftScrollSpeed * seconds;
    // Exponential decay makes the result independent of the frame rate: with a drag of 1, one step
    // of a second and two of half a second both keep about 37% of the speed.
    const float speedKept = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * speedKept - Axis::Up * (Gravity * settings.gravityModifier * seconds);
        // The wind shifts the position without entering the velocity, so it neither builds up nor
        // is slowed by drag.
        particle.position += (particle.velocity + WindAt(particle.position)) * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Removing the expired first makes room for new ones under the maximum.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Without playing, only births stop; the living particles still run their course.
    if (!playing) return;
    emissionDue += settings.emissionRate * seconds;
    Emit(static_cast<int>(emissionDue));
    // Carries the fraction over: at 8 a second and steps of 1/16 second, 0.5 is due after the
    // first step and one particle is born in the second. Births that the maximum prevented are
    // dropped, not saved up.
    emissionDue -= std::floor(emissionDue);
}

Vector3 ParticleSystem::WindAt(const Vector3& position) const {
    if (settings.drift == 0) return {};
    // With a frequency of 0.2 eddies per unit, the pattern repeats every 5 units along y.
    const Vector3 phase = position * (2 * Math::Pi * settings.driftFrequency) + windPhase;
    // No component depends on its own coordinate, so the flow has no divergence and doesn't herd
    // particles into clumps. Up and down it is a third as strong.
    return settings.drift *
           Vector3(std::sin(phase.y + phase.z / 2), std::sin(phase.x) / 3, std::cos(phase.y - phase.x / 2));
}

void ParticleSystem::Emit(int count) {
    const Quaternion rotation = Object().Rotation();
    // A burst of 50 with 180 of 200 alive adds 20. A full system or a negative count adds none.
    for (int left = std::min(count, settings.maxParticles - ParticleCount()); left > 0; --left) {
        const Vector3 place{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
        // The rotation turns both the box and the direction with the emitter; its scale is not
        // applied.
        particles.push_back({
            .position = Object().Position() + rotation * (place * settings.volume),
            .velocity = rotation * DirectionWithin(settings.spread) * Within(settings.speed),
            .color = Math::Lerp(settings.color, settings.otherColor.value_or(settings.color), Random::Range(0, 1)),
            .size = Within(settings.size),
            .angle = Random::Range(0, 360),
            .spin = Within({-settings.maxSpin, settings.maxSpin}),
            .lifetime = Within(settings.lifetime),
        });
    }
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles) bounds.Include(particle.position);
    // Positions are centres, so the box needs a margin. This one is the largest size a particle
    // reaches, while a square's corner lies only about 0.71 of its size from the centre. Particles
    // that shrink are largest at birth, hence the minimum of 1.
    return bounds.Grown(settings.size.y * std::max(settings.endScale, 1.0f));
}

Mesh& ParticleSystem::MeshFor(const View& view, float) {
    billboards.Clear();
    for (const Particle& particle : particles) AddBillboard(particle, view);
    mesh.SetSections({&billboards, 1});
    return mesh;
}

void ParticleSystem::AddBillboard(const Particle& particle, const View& view) {
    const float life = Math::InverseLerp(0, particle.lifetime, particle.age);
    // Two fades multiply: one over the end of the life, one close to the viewer. With a fade share
    // of 0.2, a particle at 0.9 of its life is half faded, and one 0.75 units away is halved
    // again.
    const float fade = (1 - Math::InverseLerp(1 - settings.fadeShare, 1, life)) *
                       Math::SmoothStep(glm::distance(particle.position, view.Position()) / NearFadeDistance);
    const Pixel color = Pixel::From(particle.color.WithAlpha(particle.color.a * fade));
    const float size = particle.size * Math::Lerp(1, settings.endScale, life);
    // The particle's own turn is applied first, about the viewing axis, so it spins within the
    // plane of the picture.
    const Quaternion facing = view.Rotation() * Math::AngleAxis(particle.angle, Axis::Forward);
    const auto corner = [&](float u, float v) {
        return Vertex{.position = particle.position + facing * Vector3(u - 0.5f, v - 0.5f, 0) * size,
                      .uv = {u, v},
                      .color = color};
    };
    // In this order the front points along the square's own -Z, back towards a viewer who looks
    // along +Z.
    billboards.AddQuad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}
