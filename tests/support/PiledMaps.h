#pragma once

#include <string>
#include <vector>

#include "scene/level/LevelData.h"

/// Maps within the editor's limits whose parts are piled on one another in a few square metres, where the gymnast
/// falls or hangs among them: the worst that a player may share for the physics.
namespace PiledMaps {

struct Pile {
    std::string name;
    LevelData map;
    /// Without springs under it, the gymnast left alone comes to rest.
    bool comesToRest = false;
};

/// 500 pools of every kind about the one bar, from which the gymnast floats in their water; 500 bars of every kind,
/// among which it hangs from the first; 500 trampolines of every kind around it; and 500 bars, 500 grounds and 500
/// balls of every kind together, at whose foot it lies, hanging from the first bar. Then piles laid out otherwise: on
/// grids and in columns, about the starting high bar, springy parts under balls, every kind with the gymnast dropped
/// into it; and pillars and beams that the gymnast starts inside. The kinds are the palette's.
std::vector<Pile> All();

}  // namespace PiledMaps
