// Levels of live wires and their buttons (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

std::vector<Design> WireDesigns() {
  return {};
}

}  // namespace level_pack
