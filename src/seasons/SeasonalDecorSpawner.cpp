/*
 * Places an event's props around its object from a seeded random sequence and scales them with the
 * season. OnSeasonChanged decides between removing, rescaling and spawning anew; a spawn runs a
 * frame later through SpawnDelayed, Spawn, TryPlace and TrySamplePosition. The draws share one
 * generator, so adding or dropping one changes the props after it. Despawn both stops a pending
 * spawn and clears the record that tells OnSeasonChanged what stands.
 */
#include "seasons/SeasonalDecorSpawner.h"

#include "engine/objects/Wait.h"
#include "engine/physics/Physics.h"

namespace Velmora::Seasons {
namespace {

constexpr float MinIntensity = 0.15f;
constexpr float MinScale = 0.6f;
constexpr int PlacementAttemptsPerObject = 24;
constexpr float RaycastStartY = 5;
constexpr float RaycastEndY = -10;
constexpr float FallbackMaxZ = 15;
/// In a level nothing stands this near to the spawner's Z axis.
constexpr float LevelMinClearanceX = 3;

float Between(const Vector2& range, double share) {
    return Math::Lerp(range.x, range.y, static_cast<float>(share));
}

}  // namespace

void SeasonalDecorSpawner::OnSeasonChanged() {
    if (!season.event || season.event->GetDecorPrefabs(set).empty() || season.intensity < MinIntensity)
        return Despawn();
    const int32_t seed = static_cast<int32_t>(set) ^ director->SeasonSeed();
    // A change of intensity alone keeps the props. While the routine still waits, `spawned` is
    // empty and this does nothing; SpawnDelayed scales them later.
    if (season.event == spawnedEvent && seed == spawnedSeed) return ApplyScale();
    Despawn();
    spawnedEvent = season.event;
    spawnedSeed = seed;
    spawnRoutine = StartRoutine(SpawnDelayed());
}

/// A frame later the scene's ground stands.
Routine SeasonalDecorSpawner::SpawnDelayed() {
    co_await Wait::NextFrame();
    Spawn();
    ApplyScale();
}

/// The order of the draws is part of the layout.
void SeasonalDecorSpawner::Spawn() {
    const std::vector<Template>& templates = spawnedEvent->GetDecorPrefabs(set);
    SubtractiveRandom random(spawnedSeed);
    for (int left = random.Next(area.countRange.x, area.countRange.y + 1); left > 0; --left) {
        const std::optional<Vector3> position = TryPlace(random);
        // A prop without a place is left out and not replaced, so fewer may stand than were drawn.
        if (!position) continue;
        SceneObject& prop =
            SceneObject::Instantiate(templates[random.Next(static_cast<int>(templates.size()))], &Object());
        prop.SetLocalPosition(*position);
        prop.SetLocalRotation(Math::Euler(0, static_cast<float>(random.NextDouble()) * 360, 0));
        // The stored scale holds the jitter but not the intensity, so ApplyScale can run
        // repeatedly without compounding.
        spawned.push_back({prop, *position, prop.LocalScale() * Between(area.scaleJitter, random.NextDouble())});
    }
}

std::optional<Vector3> SeasonalDecorSpawner::TryPlace(SubtractiveRandom& random) const {
    for (int attempt = 0; attempt < PlacementAttemptsPerObject; ++attempt) {
        const std::optional<Vector3> position = TrySamplePosition(random);
        const auto isNear = [&](const Prop& prop) {
            return glm::distance(prop.placement, *position) < area.minSpacing;
        };
        // `position` has to be tested first, since `isNear` dereferences it.
        if (position && std::ranges::none_of(spawned, isNear)) return position;
    }
    return std::nullopt;
}

std::optional<Vector3> SeasonalDecorSpawner::TrySamplePosition(SubtractiveRandom& random) const {
    const bool isFan = area.shape == SeasonalSpawnShape::Fan;
    const double share = random.NextDouble();
    // The root moves props outward, where the fan is wider: over depths 0 to 40, a share of 0.25
    // gives 20 instead of 10.
    const float depth = Between(area.depthRange, isFan ? std::sqrt(share) : share);
    const float side = isFan ? SampleFanSide(random, depth) : SampleStripSide(random);
    if (set == SeasonalDecorSet::Level && std::abs(side) < LevelMinClearanceX) return std::nullopt;

    if (const std::optional<float> height = GroundHeightAt(side, depth)) return Vector3(side, *height, depth);
    if (set == SeasonalDecorSet::Menu) return Vector3(side, area.groundY, depth);
    if (depth > FallbackMaxZ) return std::nullopt;
    // Up to that depth, a prop without ground below it stands at the height of the world's origin,
    // put into the spawner's frame.
    return Vector3(side, Object().InverseTransformPoint({}).y, depth);
}

float SeasonalDecorSpawner::SampleStripSide(SubtractiveRandom& random) const {
    const float low =
        set == SeasonalDecorSet::Level ? std::max(area.sideRange.x, LevelMinClearanceX) : area.sideRange.x;
    // For a level with a side range of 1 to 2, `low` is 3 and the upper end is raised to 3, so the
    // range cannot turn round.
    const float magnitude = Between({low, std::max(low, area.sideRange.y)}, random.NextDouble());
    return random.Next(2) == 0 ? -magnitude : magnitude;
}

float SeasonalDecorSpawner::SampleFanSide(SubtractiveRandom& random, float depth) const {
    // With a side range of 4 to 20, half the far depth gives a width of 12, and so a side between
    // -12 and 12.
    const float width = Between(area.sideRange, Math::InverseLerp(0, area.depthRange.y, depth));
    return width * static_cast<float>(random.NextDouble() * 2 - 1);
}

/// Props have no colliders, so the first thing that the ray meets is the highest ground.
std::optional<float> SeasonalDecorSpawner::GroundHeightAt(float side, float depth) const {
    const Vector3 top = Object().TransformPoint({side, RaycastStartY, depth});
    const Vector3 down = Object().TransformPoint({side, RaycastEndY, depth}) - top;
    const auto hit =
        Physics::Raycast({top, Math::Normalized(down)}, glm::length(down), groundMask, Physics::Triggers::Ignore);
    return hit ? std::optional(Object().InverseTransformPoint(hit->point).y) : std::nullopt;
}

void SeasonalDecorSpawner::ApplyScale() const {
    for (const Prop& prop : spawned)
        prop.object->SetLocalScale(Math::Lerp(MinScale, 1, season.intensity) * prop.baseScale);
}

void SeasonalDecorSpawner::Despawn() {
    // The routine is stopped first, because a pending Spawn would dereference `spawnedEvent`,
    // which is cleared below.
    spawnRoutine.Stop();
    for (const Prop& prop : std::exchange(spawned, {})) {
        if (prop.object) prop.object->Destroy();
    }
    spawnedEvent = nullptr;
    spawnedSeed = 0;
}

}  // namespace Velmora::Seasons
