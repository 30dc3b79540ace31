#pragma once

#include "scene/GameServices.h"

class Spawner;

/// Creates the objects of the game scene, which serves solo play, lessons, the map editor and rooms alike. What it
/// shows follows from the current level and the session state. Gives the scene's controller.
Spawner& BuildGameScene(const GameServices& services);
