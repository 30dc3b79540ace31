#include "scene/spawn/SpawnCanvas.h"

#include "engine/render/Camera.h"
#include "engine/ui/Widgets.h"
#include "gymnast/apparatus/BendingBar.h"
#include "scene/Spawner.h"

namespace {

/// Leaves the bar itself visible between its two buttons.
constexpr float ButtonGap = 36;
constexpr float HeightOverSpawnPoint = 3;

/// Of the two sides of the gymnast's plane, the camera's.
Vector3 OnFrontSide(Vector3 point) {
    point.z = -std::abs(point.z);
    return point;
}

}  // namespace

void SpawnButtons::OnEnable() {
    row = AddRow(*Spawner::singleton->hud.spawnChoice.buttons, ButtonGap).Hidden();
    AddButtons(row->Object());
}

void SpawnButtons::OnDisable() {
    if (row) row->Object().Destroy();
}

void SpawnButtons::LateUpdate() {
    const Vector3 point = Camera::Main()->WorldToScreenPoint(OnFrontSide(Anchor()));
    row->Object().SetActive(point.z > 0);
    row->SetScreenPosition(Vector2(point));
}

void SpawnCanvas::AddButtons(SceneObject& row) {
    AddIconButton(row, "rotate_left", ButtonStyle::Raised).Named("SpawnLeft").OnClick([this] { SpawnClick(true); });
    AddIconButton(row, "rotate_right", ButtonStyle::Raised).Named("SpawnRight").OnClick([this] { SpawnClick(false); });
}

Vector3 SpawnCanvas::Anchor() const {
    return BendingBar::RestPosition(Place());
}

void SpawnCanvas::SpawnClick(bool isLeft) {
    Spawner::singleton->SpawnerButtonClick(Place(), isLeft);
}

void SpawnPointCanvas::AddButtons(SceneObject& row) {
    AddIconButton(row, "place", ButtonStyle::Raised).Named("SpawnPoint").OnClick([this] { SpawnClick(); });
}

Vector3 SpawnPointCanvas::Anchor() const {
    return Place().Position() + HeightOverSpawnPoint * Place().Up();
}

void SpawnPointCanvas::SpawnClick() {
    Spawner::singleton->SpawnerPointButtonClick(Place());
}
