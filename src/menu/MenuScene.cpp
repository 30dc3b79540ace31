/*
 * Assembles the menu in one pass: first the backdrop, then the screens on one canvas, then the
 * components that drive them. The layout functions fill a MenuView with pointers to their widgets,
 * and UIMenu receives a copy of it, so the view must be complete by then. UIAnimations and
 * CoverQueue are created before UIMenu, which takes references to both, and the friends screen
 * comes last because its controller needs the menu. What later additions build on is returned as
 * MenuParts.
 */
#include "menu/MenuScene.h"

#include "engine/render/Camera.h"
#include "menu/UIAnimations.h"
#include "menu/UIMenu.h"
#include "menu/covers/CoverQueue.h"
#include "menu/friends/FriendsLayout.h"
#include "menu/screens/MenuLayout.h"
#include "menu/settings/FrameRateManager.h"
#include "menu/settings/SettingsLayout.h"
#include "scene/map/ObjectRecipe.h"
#include "scene/map/Stage.h"

namespace {

using namespace Kestrin::Friends;

struct Backdrop {
    SceneObject& camera;
    SceneObject& gymnastSpot;
};

/// The camera turns on a stand, so that its own rotation is zero in front of the start screen.
Backdrop BuildBackdrop(LevelAdjustmentsSO& adjustments) {
    const ContentNode content = ContentNode::Load("menu.json");
    Stage::Create(adjustments);
    SceneObject::Instantiate(ReadObjectRecipe(content["scenery"])).name = "Scenery";

    SceneObject& spot = SceneObject::Create("Gymnast Spot");
    spot.SetPose(content["gymnast"]["at"].As<Vector3>(), Math::Euler(content["gymnast"]["turn"].As<Vector3>()));

    SceneObject& stand = SceneObject::Create("Camera Stand");
    stand.SetPosition(content["camera"]["at"].As<Vector3>());
    // This child is what is returned as the camera, so turning it to zero local angles brings it
    // back to the direction of the stand, which itself stays still.
    SceneObject& eye = stand.CreateChild("Main Camera");
    eye.tag = Camera::MainTag;
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = content["camera"]["fieldOfView"].As<float>();
    camera.shadowRadius = content["camera"]["shadowRadius"].As<float>();
    return {eye, spot};
}

// Gives the queue its two ways to fetch a cover: by a direct URL, or by source and id. Sources
// other than favorites and online rooms are looked up as map images. Both functions keep a
// reference to the backend client, so it must outlive the queue.
CoverQueue::Downloads CoverDownloads(BackendClient& backend) {
    const auto fromBackend = [&backend](ImageSource source, const std::string& id) {
        if (source == ImageSource::Favorite) return backend.GetFavoriteImageResult(id);
        return source == ImageSource::OnlineRoom ? backend.GetServerImageResult(id) : backend.GetMapImageResult(id);
    };
    return {[&backend](const std::string& url) { return backend.FetchImageDirectAsync(url); }, fromBackend};
}

UIAnimations::View AnimatedParts(const MenuView& view, SceneObject& camera) {
    const auto buttons = view.start.buttonColumn->Children();
    // UIAnimations runs the shared tween of the start buttons on the first of these, so the column
    // must hold at least one child.
    return {{buttons.begin(), buttons.end()},
            &view.start.tutorialButton->Object(),
            view.maps.panel,
            view.rooms.panel,
            &camera};
}

void AddFriends(const FriendsView& friends, const StartScreenView& start, const MenuServices& services, UIMenu& menu,
                SceneObject& camera) {
    SceneObject& button = start.friendsButton->Object();
    // The badge sits on the start screen's button but is made first, because the controller of the
    // friends screen takes a reference to it.
    auto& badge = button.Add<FriendRequestBadge>(services.backend.client, AddRequestBadge(button));
    SceneObject& screen = friends.screenRect->Object();
    screen.Add<FriendsScreenController>(services, friends, menu, badge, camera);

    // Copies the pointer to the start screen, since `start` belongs to a local view of
    // BuildMenuScene that is gone by the time a button is clicked. The two screens swap, so one is
    // hidden whenever the other is shown.
    const auto setOpen = [&screen, startScreen = start.screen](bool isOpen) {
        startScreen->SetActive(!isOpen);
        screen.SetActive(isOpen);
    };
    start.friendsButton->clicked.Subscribe([setOpen] { setOpen(true); });
    friends.closeButton->clicked.Subscribe([setOpen] { setOpen(false); });
}

}  // namespace

MenuParts BuildMenuScene(const MenuServices& services) {
    const Backdrop backdrop = BuildBackdrop(services.stores.adjustments);
    SceneObject& camera = backdrop.camera;
    SceneObject& controller = SceneObject::Create("Menu");
    SceneObject& canvas = AddCanvas("Menu Screens");

    MenuView view;
    view.start = LayOutStartScreen(canvas);
    // The same connection lists are passed to the rooms, the maps, the friends and the settings.
    // They have to be through before UIMenu copies the view, as later entries would not reach
    // ShowWhenOnline.
    view.rooms = LayOutRoomScreen(canvas, view.connection);
    view.maps = LayOutMapBrowser(canvas, view.connection);
    const FriendsView friends = LayOutFriendsScreen(canvas, view.connection);
    Dialog& settings = AddSettingsDialog(canvas, services, view.connection);
    view.start.settingsButton->clicked.Subscribe([&settings] { settings.Open(); });
    view.ban = LayOutBanPanel(canvas);

    controller.Add<FrameRateManager>();
    // Reads the start, map and room widgets out of the view, so those screens must be laid out by
    // now.
    auto& animations = controller.Add<UIAnimations>(AnimatedParts(view, camera));
    auto& covers = controller.Add<CoverQueue>(services.stores.storage, CoverDownloads(services.backend.client));
    AddFriends(friends, view.start, services, controller.Add<UIMenu>(services, view, animations, covers), camera);
    return {canvas, view.start, backdrop.gymnastSpot, *view.maps.backButton};
}
