/*
 * Runs map editing inside the game scene. Awake lays out the controls, builds the pivot, palette,
 * object tools and gestures on top of them, and connects the buttons. The scene's containers hold
 * the map while it is edited; SaveMap copies them into the level data, stores that and then
 * renders the cover. Saving, testing, leaving and pausing all go through SaveMap, which reports a
 * refused save with a notice that Update fades out.
 */
#include "scene/editor/EditingSession.h"

#include "core/ScopeExit.h"
#include "engine/objects/Application.h"
#include "engine/objects/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/model/Models.h"
#include "scene/Spawner.h"
#include "scene/camera/CoverPicture.h"
#include "scene/editor/EditorGestures.h"
#include "scene/editor/EditorPivot.h"
#include "scene/editor/ObjectTools.h"
#include "scene/editor/PaletteColumn.h"
#include "scene/level/LevelDataLimits.h"

namespace {

constexpr double NoticeSeconds = 3;
// Part of the three seconds, not added to them: a notice is opaque for 2.6 seconds and fades
// during the last 0.4.
constexpr double NoticeFadeSeconds = 0.4;

}  // namespace

// The object of the camera follower must already carry a Camera, since the reference is bound
// here.
EditingSession::EditingSession(Spawner& spawner, const MapEditorSO& palettes, const MapContainers& containers)
    : spawner(spawner),
      stores(spawner.services.stores),
      palettes(palettes),
      containers(containers),
      camera(*spawner.cameraFollow.Object().Get<Camera>()) {}

void EditingSession::Awake() {
    spawner.hud.home->Object().GetInParents<Canvas>()->Object().SetActive(false);
    // Has to come before CreateTools and ConnectButtons, which take their widgets from this view.
    view = LayOutEditor(Object());
    view.mapName->SetText(stores.session.EditingMapName());
    planeGuide = Object().CreateChild("Plane Guide");
    Models::Attach(*planeGuide, "planeGuide").castsShadows = false;
    CreateTools();
    ConnectButtons();
    // Closing the window pauses first, while a sync can still take the map along.
    Application::Current().pauseChanged.Subscribe(*this, [this](bool isPaused) {
        if (isPaused) SaveMap();
    });
}

// The pivot is placed before the camera is told to follow it, and the palette exists before the
// tools that hold a reference to it. The gestures come last because they drive both the pivot and
// the tools.
void EditingSession::CreateTools() {
    SceneObject& mapMovementTransform = Object().CreateChild("Pivot");
    auto& pivot = mapMovementTransform.Add<EditorPivot>(camera);
    pivot.LookAt(StartingPlace());
    spawner.cameraFollow.SetCameraEditMode(mapMovementTransform);

    auto& palette = Object().Add<PaletteColumn>(palettes, view.palette);
    auto& tools = Object().Add<ObjectTools>(camera, containers, stores.level.LevelData(), palette, view.tools);
    tools.categoryFull.Subscribe(*this, [this] { ShowNotice("editor.category_full"); });
    Object().Add<EditorGestures>(pivot, tools);
}

void EditingSession::ConnectButtons() {
    spawner.buttons.editorButtons = {view.home, view.adjustments, view.save, view.test};
    view.home->clicked.Subscribe(*this, [this] { Leave(); });
    // Raises the click of the HUD's own button, so whatever is subscribed there opens the
    // adjustments here too.
    view.adjustments->clicked.Subscribe(*this, [this] { spawner.hud.adjustments.open->clicked.Raise(); });
    view.save->clicked.Subscribe(*this, [this] {
        if (SaveMap()) ShowNotice("editor.saved");
    });
    view.test->clicked.Subscribe(*this, [this] {
        if (SaveMap()) spawner.TestMap();
    });
}

// The first bar wins unless the map asks for its spawn point. A missing bar falls back to the
// point, a missing point to the bar, and with neither the view starts at the origin.
Vector3 EditingSession::StartingPlace() const {
    const SceneObject* bar = containers.bars.ChildCount() > 0 ? &containers.bars.Child(0) : nullptr;
    const SceneObject* point = containers.environments.Find(MapLayout::SpawnPointName);
    if (point && (!bar || stores.level.LevelData().IsSpawnPointDefaultSpawn)) return point->Position();
    return bar ? bar->Position() : Vector3();
}

void EditingSession::Update() {
    view.canvas->SetActive(spawner.AreControlsUnlocked());
    // With 0.1 seconds left the alpha is 0.25. The clamp holds it at 1 before the fade and at 0
    // once the time is over.
    view.notice->alpha = static_cast<float>(std::clamp((noticeEndTime - Time::Real()) / NoticeFadeSeconds, 0.0, 1.0));
}

// A session without a map id gives false and shows no notice. The capture must precede the store's
// save, which is handed only the id and the name. A cover that cannot be drawn does not turn a
// stored map into a failure.
bool EditingSession::SaveMap() {
    const SessionStateSO& session = stores.session;
    if (session.EditingMapId().empty()) return false;
    CaptureMap();
    if (!stores.level.SaveCustomMap(session.EditingMapId(), session.EditingMapName())) {
        ShowNotice("editor.not_saved");
        return false;
    }
    hasTriedToLeave = false;
    SaveCover();
    return true;
}

void EditingSession::CaptureMap() const {
    LevelData& map = stores.level.LevelData();
    map.BarTransforms = MapLayout::Capture(containers.bars);
    map.GroundTransforms = MapLayout::Capture(containers.grounds);
    map.EnvironmentTransforms = MapLayout::Capture(containers.environments);

    // An absurd value from the map's file is kept as the one that takes effect, or the map could never be saved.
    LevelAdjustments adjustments = stores.adjustments.MapAdjustments();
    LevelDataLimits::ClampAdjustments(adjustments);
    // Tested after the clamp, so adjustments that end up at their defaults are stored as none at
    // all.
    stores.level.SetLevelAdjustments(adjustments.IsDefault() ? std::nullopt : std::optional(adjustments));
}

void EditingSession::SaveCover() const {
    planeGuide->SetActive(false);
    // Brings the guide back on every way out, also when storing the cover throws.
    const ScopeExit showGuide([this] { planeGuide->SetActive(true); });
    const std::string cover = TakeCoverPicture(camera, "[MapEditor] Failed to encode map cover");
    // Without bytes the store is left alone, so a failed picture does not replace a cover with
    // nothing.
    if (!cover.empty()) stores.maps.SaveCover(stores.session.EditingMapId(), cover);
}

/// A save that fails keeps the player here once, to read why. It does not lock them in.
void EditingSession::Leave() {
    if (std::exchange(hasTriedToLeave, true)) spawner.MainMenu();
    if (SaveMap()) spawner.MainMenu();
}

void EditingSession::ShowNotice(std::string_view key) {
    view.noticeText->SetKey(key);
    noticeEndTime = Time::Real() + NoticeSeconds;
}
