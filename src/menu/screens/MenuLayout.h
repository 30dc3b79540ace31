/*
 * Declares the functions that build the menu's screens under a canvas and return views of what
 * they built; the browser and the room also register connection-dependent objects.
 */
#pragma once

#include "menu/MenuView.h"

StartScreenView LayOutStartScreen(SceneObject& canvas);
BanPanelView LayOutBanPanel(SceneObject& canvas);
MapBrowserView LayOutMapBrowser(SceneObject& canvas, ConnectionObjects& connection);
RoomScreenView LayOutRoomScreen(SceneObject& canvas, ConnectionObjects& connection);

/// One more of the start screen's large buttons.
Widget<Button> AddStartButton(SceneObject& parent, std::string name, std::string_view key, std::string_view icon,
                              ButtonStyle style = ButtonStyle::Raised);
