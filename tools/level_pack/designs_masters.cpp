// Levels of the hardest, every idea together (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

std::vector<Design> MasterDesigns() {
  return {};
}

}  // namespace level_pack
