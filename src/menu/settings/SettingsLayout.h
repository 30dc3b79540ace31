#pragma once

#include "menu/MenuServices.h"
#include "menu/MenuView.h"

/// The closed settings dialog with its controllers.
Dialog& AddSettingsDialog(SceneObject& canvas, const MenuServices& services, ConnectionObjects& connection);
