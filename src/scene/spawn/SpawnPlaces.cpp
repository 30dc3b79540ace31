/*
 * Turns the player's choice of a bar or a spawn point into a starting pose for the hands. The map
 * build fills the bars and the count of points first, then Prepare hangs a hidden canvas under
 * each place, which ShowChoices switches. At most one of the two choices is set, and Choose stores
 * the default it falls back on, so later starts repeat it.
 */
#include "scene/spawn/SpawnPlaces.h"

#include "engine/physics/Rigidbody.h"
#include "gymnast/apparatus/BendingBar.h"
#include "scene/spawn/SpawnCanvas.h"

namespace {

/// Puts the gymnast just past the handstand, so that the first swing comes by itself.
constexpr float BarStartAngle = -110;
/// The hands of a standing gymnast are about this high.
constexpr float HeightAboveSpawnPoint = 2;
const Vector3 EmptyMapStart{0, 4.5f, 0};

}  // namespace

void SpawnPlaces::Prepare() {
    const auto addCanvas = [this]<class T>(SceneObject& place, std::type_identity<T>) {
        SceneObject& holder = place.CreateChild("Spawn Canvas");
        // Inactive before the component is added, so its OnEnable does not build buttons yet.
        holder.SetActive(false);
        spawnCanvas.emplace_back(holder.Add<T>());
    };
    for (SceneObject* bar : bars) addCanvas(*bar, std::type_identity<SpawnCanvas>());
    for (int i = 0; i < spawnPointsCount; ++i) addCanvas(environment.Child(i), std::type_identity<SpawnPointCanvas>());
    SetBarTension(defaultBarTensionMultiplier);
}

void SpawnPlaces::ShowChoices(bool shown) {
    for (int i = 0; i < spawnPointsCount; ++i) environment.Child(i).SetActive(shown);
    for (Component* canvas : spawnCanvas) canvas->Object().SetActive(shown);
}

void SpawnPlaces::ChooseBar(SceneObject& bar, bool isLeft) {
    spawnBar = bar;
    spawnIsLeft = isLeft;
    spawnPoint = nullptr;
}

void SpawnPlaces::ChoosePoint(SceneObject& point) {
    spawnPoint = point;
    spawnBar = nullptr;
}

SpawnPlaces::Start SpawnPlaces::Choose(bool isSpawnPointDefaultSpawn) {
    if (!spawnBar && !spawnPoint) {
        // With two bars and one point, the first bar is taken unless points are the default;
        // without bars, the first point is.
        if (spawnPointsCount > 0 && (isSpawnPointDefaultSpawn || bars.empty())) {
            spawnPoint = environment.Child(0);
        } else if (!bars.empty()) {
            spawnBar = bars.front();
        }
    }
    if (spawnBar) {
        const Rigidbody* body = spawnBar->Get<Rigidbody>();
        // The left side faces yaw 0 and the right side 180; the tilt is the same for both.
        return {body ? body->Position() : spawnBar->Position(), Math::Euler(0, spawnIsLeft ? 0 : 180, BarStartAngle)};
    }
    if (spawnPoint) return {spawnPoint->Position() + HeightAboveSpawnPoint * spawnPoint->Up(), spawnPoint->Rotation()};
    // A map with neither bars nor points; nothing is stored.
    return {EmptyMapStart};
}

void SpawnPlaces::SetBarTension(float multiplier) {
    defaultBarTensionMultiplier = multiplier;
    for (SceneObject* bar : bars) {
        if (bar && BendingBar::IsBending(*bar)) BendingBar::SetBarBend(*bar, multiplier);
    }
}

void SpawnPlaces::ResetBendingBars() const {
    for (SceneObject* bar : bars) {
        if (BendingBar::IsBending(*bar)) BendingBar::ResetToRest(*bar);
    }
}
