#pragma once

#include "seasons/SeasonalDirector.h"
#include "seasons/SubtractiveRandom.h"

namespace Velmora::Seasons {

enum class SeasonalSpawnShape {
    Strip,  ///< A band on either side of the spawner's Z axis.
    Fan,    ///< It widens with the distance ahead.
};

/// Where props go, in the spawner's own frame.
struct SeasonalSpawnArea {
    SeasonalSpawnShape shape = SeasonalSpawnShape::Strip;
    glm::ivec2 countRange{10, 15};  ///< Both ends included.
    Vector2 depthRange{-75, 75};
    Vector2 sideRange{12, 45};
    float groundY = 0;  ///< For the menu, where no ground is hit.
    float minSpacing = 6;
    Vector2 scaleJitter{0.85f, 1.15f};
};

/// Scatters the event's props on the ground around its object. The layout follows from the set and the season's seed
/// alone, so it is the same for every player and in every visit. The props grow with the intensity.
class SeasonalDecorSpawner final : public SeasonalComponent {
public:
    SeasonalDecorSpawner(SeasonalDirector& director, SeasonalDecorSet set, const SeasonalSpawnArea& area,
                         LayerMask groundMask = LayerMask::All())
        : SeasonalComponent(director), set(set), area(area), groundMask(groundMask) {}

private:
    struct Prop {
        Ref<SceneObject> object;
        Vector3 placement;
        Vector3 baseScale;
    };

    void OnSeasonChanged() override;

    Routine SpawnDelayed();
    void Spawn();
    std::optional<Vector3> TryPlace(SubtractiveRandom& random) const;
    std::optional<Vector3> TrySamplePosition(SubtractiveRandom& random) const;
    float SampleStripSide(SubtractiveRandom& random) const;
    float SampleFanSide(SubtractiveRandom& random, float depth) const;
    std::optional<float> GroundHeightAt(float side, float depth) const;
    void ApplyScale() const;
    void Despawn();

    SeasonalDecorSet set;
    SeasonalSpawnArea area;
    LayerMask groundMask;
    std::vector<Prop> spawned;
    const SeasonalEventSO* spawnedEvent = nullptr;
    int32_t spawnedSeed = 0;
    Routine spawnRoutine;
};

}  // namespace Velmora::Seasons
