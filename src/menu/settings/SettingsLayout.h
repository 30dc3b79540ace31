#pragma once

#include "core/json/ContentNode.h"
#include "menu/MenuServices.h"
#include "menu/MenuView.h"

/// The closed settings dialog with its controllers.
Dialog& AddSettingsDialog(SceneObject& canvas, const MenuServices& services, ConnectionObjects& connection);

/// A button for each of the game's links whose address `links` sets, in a fixed order; a link without an address has
/// none, since it would lead nowhere.
void AddLinkButtons(SceneObject& footer, const ContentNode& links);
