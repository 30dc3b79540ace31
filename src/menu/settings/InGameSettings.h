#pragma once

#include "menu/MenuServices.h"

class Spawner;

/// Puts the menu's settings dialog, without its account controls, behind a button of the game scene's toolbar.
void AddInGameSettings(Spawner& spawner, const MenuServices& services);
