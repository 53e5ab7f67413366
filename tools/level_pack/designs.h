#pragma once

#include <vector>

#include "level/level_data.h"
#include "level/level_solution.h"

namespace level_pack {

struct Design {
  Inkworks::LevelData level;
  Inkworks::LevelSolution solution;
};

// Every shipped level, numbered 1, 2, 3... in order.
std::vector<Design> Designs();

}  // namespace level_pack
