#pragma once

#include <vector>

#include "level/level_data.h"
#include "level/level_solution.h"

namespace level_pack {

struct Design {
  Inkworks::LevelData level;
  // Empty for a level whose stored solution the level solver found (`inkworks_level_solver
  // --level N --write-solutions`): the pack leaves that file alone.
  Inkworks::LevelSolution solution;
};

// Every shipped level in the order played. A level's number is its place in this list (from 1):
// each design file gives a run of levels, and moving a run or a level renumbers the ones after.
std::vector<Design> Designs();

// The runs, each easy to hard within itself, in the order Designs() plays them.
std::vector<Design> FirstDesigns();         // designs.cpp
std::vector<Design> CrateAndBeltDesigns();  // designs_crates_and_belts.cpp
std::vector<Design> WireDesigns();          // designs_wires.cpp
std::vector<Design> RollingDesigns();       // designs_rolling.cpp
std::vector<Design> TightInkDesigns();      // designs_tight_ink.cpp
std::vector<Design> TwoStrokeDesigns();     // designs_two_strokes.cpp
std::vector<Design> MasterDesigns();        // designs_masters.cpp

}  // namespace level_pack
