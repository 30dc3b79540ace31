#pragma once

#include "menu/MenuServices.h"

/// Creates the objects of the menu scene: the backdrop of assets/menu.json, the screens and their controllers.
void BuildMenuScene(const MenuServices& services);
