// Levels of two strokes, or a stroke that moves something (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

std::vector<Design> TwoStrokeDesigns() {
  return {};
}

}  // namespace level_pack
