/*
 * Builds a row of icon buttons in the HUD when a place's canvas is enabled, and removes it when
 * disabled; a click hands the place to the Spawner singleton, which must exist by then.
 */
#include "scene/spawn/SpawnCanvas.h"

#include "engine/ui/Widgets.h"
#include "engine/ui/WorldAnchor.h"
#include "scene/Spawner.h"

namespace {

/// Leaves the bar itself visible between its two buttons.
constexpr float ButtonGap = 36;

}  // namespace

void SpawnButtons::OnEnable() {
    row = AddRow(*Spawner::singleton->hud.spawnChoice.buttons, ButtonGap);
    // The offset follows the place's own up direction: 3 units for a spawn point, none for a bar.
    row->Object().Add<WorldAnchor>(&Place(), Height() * Place().Up());
    AddButtons(row->Object());
}

void SpawnButtons::OnDisable() {
    // The row hangs in the HUD, not under this object, so it has to be destroyed separately.
    if (row) row->Object().Destroy();
}

void SpawnCanvas::AddButtons(SceneObject& row) {
    AddIconButton(row, "rotate_left", ButtonStyle::Raised).Named("SpawnLeft").OnClick([this] { SpawnClick(true); });
    AddIconButton(row, "rotate_right", ButtonStyle::Raised).Named("SpawnRight").OnClick([this] { SpawnClick(false); });
}

void SpawnCanvas::SpawnClick(bool isLeft) {
    Spawner::singleton->SpawnerButtonClick(Place(), isLeft);
}

void SpawnPointCanvas::AddButtons(SceneObject& row) {
    AddIconButton(row, "place", ButtonStyle::Raised).Named("SpawnPoint").OnClick([this] { SpawnClick(); });
}

void SpawnPointCanvas::SpawnClick() {
    Spawner::singleton->SpawnerPointButtonClick(Place());
}
