#pragma once

#include <vector>

#include "engine/objects/SceneObject.h"

/// The places of a map at which the gymnast can start, and which of them the player has chosen. The choice lasts
/// through restarts.
class SpawnPlaces {
public:
    explicit SpawnPlaces(SceneObject& environment) : environment(environment) {}

    // Filled by the map build.
    std::vector<Ref<SceneObject>> bars;
    int spawnPointsCount = 0;  ///< They lead the environment's children.

    /// Gives the built map's bars their tension, and every place its buttons.
    void Prepare();
    /// Shows or hides the buttons and the spawn points' markers.
    void ShowChoices(bool shown);

    void ChooseBar(SceneObject& bar, bool isLeft);
    void ChoosePoint(SceneObject& point);
    /// Null when the gymnast does not start on a bar.
    SceneObject* SpawnBar() const { return spawnBar; }

    /// Where the gymnast's hands go.
    struct Start {
        Vector3 position;
        Quaternion rotation;
    };

    /// The chosen place. Without a choice the map's default becomes it.
    Start Choose(bool isSpawnPointDefaultSpawn);

    void SetBarTension(float multiplier);
    void ResetBendingBars() const;

private:
    SceneObject& environment;
    std::vector<Ref<Component>> spawnCanvas;
    Ref<SceneObject> spawnBar;
    Ref<SceneObject> spawnPoint;
    bool spawnIsLeft = true;
    float defaultBarTensionMultiplier = 1;
};
