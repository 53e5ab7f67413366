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

}  // namespace level_pack
