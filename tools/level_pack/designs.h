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

// Every shipped level, numbered 1, 2, 3... in order.
std::vector<Design> Designs();
// Levels 16 to 27 and 28 to 39, in order, as far as they are designed.
std::vector<Design> DesignsFrom16();
std::vector<Design> DesignsFrom28();

}  // namespace level_pack
