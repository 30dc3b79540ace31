#include "menu/settings/InGameSettings.h"

#include "menu/settings/SettingsLayout.h"
#include "scene/hud/UIControlLock.h"

void AddInGameSettings(Spawner& spawner, const MenuServices& services) {
    // Built at the first tap, so that starting a map does not pay for it.
    auto open = [services, dialog = Ref<Dialog>()]() mutable {
        if (!dialog) {
            ConnectionObjects neverShown;
            dialog = AddSettingsDialog(SceneObject::Create("Settings"), services, neverShown);
            dialog->Object().Add<UIControlLock>();
        }
        dialog->Open();
    };
    spawner.hud.settings->clicked.Subscribe(open);
}
