// The order the levels are played in, which is what numbers them.
#include "designs.h"

namespace level_pack {

std::vector<Design> Designs() {
  std::vector<Design> designs;
  for (auto run : {FirstDesigns(), CrateAndBeltDesigns(), WireDesigns(), RollingDesigns(),
                   TightInkDesigns(), TwoStrokeDesigns(), MasterDesigns()}) {
    designs.insert(designs.end(), run.begin(), run.end());
  }
  for (size_t i = 0; i < designs.size(); ++i) {
    int number = static_cast<int>(i) + 1;
    designs[i].level.levelNumber = number;
    designs[i].solution.levelNumber = number;
  }
  return designs;
}

}  // namespace level_pack
