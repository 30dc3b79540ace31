#pragma once

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

/// Emits particles at its object and draws them facing the viewer. Once born they live in the world and no longer
/// follow the object. It allocates nothing while it simulates.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings settings);

    /// A white dot, 64 pixels wide, that is solid in the middle and fades to its rim.
    static const std::shared_ptr<Texture>& SoftDot();

    /// Sets off the burst and starts the steady emission.
    void Play();
    /// Ends the steady emission. Those that are born live on.
    void Stop() { playing = false; }
    void SetEmissionRate(float perSecond) { settings.emissionRate = perSecond; }

    const ParticleSettings& Settings() const { return settings; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    Mesh& MeshFor(const View& view, float allowedError) override;
    Matrix4 MeshToWorld() const override { return Matrix4(1); }

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Update() override;
    void Simulate(float seconds);
    void Emit(int count);
    Vector3 WindAt(const Vector3& position) const;
    void AddBillboard(const Particle& particle, const View& view);

    ParticleSettings settings;
    std::vector<Particle> particles;
    bool playing = false;
    float emissionDue = 0;
    float windPhase = 0;
    Geometry billboards;
    Mesh mesh;
};
