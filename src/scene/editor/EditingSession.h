#pragma once

#include "scene/editor/EditorLayout.h"
#include "scene/map/MapLayout.h"

class Camera;
class Spawner;
struct PlayerStores;

/// Turns the game scene into the editor, and sees to it that no edit is lost: testing the map, going home and closing
/// the window all save first.
class EditingSession final : public Component {
public:
    EditingSession(Spawner& spawner, const MapEditorSO& palettes, const MapContainers& containers);

    /// Writes the map, with the present view as its cover. False when it is beyond the level limits; a storage failure
    /// reaches the caller.
    bool SaveMap();

private:
    void Awake() override;
    void Update() override;

    void CreateTools();
    void ConnectButtons();
    Vector3 StartingPlace() const;

    void CaptureMap() const;
    void SaveCover() const;
    void Leave();

    void ShowNotice(std::string_view key);

    Spawner& spawner;
    PlayerStores& stores;
    const MapEditorSO& palettes;
    MapContainers containers;
    Camera& camera;
    EditorView view;
    Ref<SceneObject> planeGuide;
    double noticeEndTime = 0;
    bool hasTriedToLeave = false;  ///< Since the last save that succeeded.
};
