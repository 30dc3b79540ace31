#pragma once

#include "menu/MenuServices.h"
#include "menu/MenuView.h"

/// What the screens that the app adds to the menu stand on.
struct MenuParts {
    SceneObject& canvas;
    StartScreenView start;
    SceneObject& gymnastSpot;      ///< Where the character stands, turned towards the camera.
    Button& mapBrowserBackButton;  ///< From the map browser back to the start screen.
};

/// Creates the objects of the menu scene: the backdrop of assets/menu.json, the screens and their controllers.
MenuParts BuildMenuScene(const MenuServices& services);
