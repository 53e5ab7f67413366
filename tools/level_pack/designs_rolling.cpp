// Levels of things that roll from the start (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

std::vector<Design> RollingDesigns() {
  return {};
}

}  // namespace level_pack
