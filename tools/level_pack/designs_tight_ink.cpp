// Levels of an ink tank that barely does (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

std::vector<Design> TightInkDesigns() {
  return {};
}

}  // namespace level_pack
