#pragma once

#include "engine/objects/World.h"
#include "seasons/SeasonalDirector.h"

namespace Velmora::Seasons {

/// Lets the seasons into the scene that has just been loaded: onto its floor, and as props around what goes on there.
void AddSeasonalScenery(SeasonalDirector& director, SceneId scene);

}  // namespace Velmora::Seasons
