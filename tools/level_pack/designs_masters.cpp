// Levels of the hardest, every idea together (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

using Inkworks::RotateDirection;

namespace {

// Both characters drop on either side of a live wire hanging down the middle, over spikes. A
// line cannot cross the wire: only a cradle slung between the two pegs and dipping under the
// wire's tip catches both and rolls them together.
Design Cradle() {
  return design(
      {{"Tikus", {-0.9f, 1.6f}}, {"Kucing", {0.9f, 0.6f}}},
      {place("Block", {-1.45f, -0.9f}, 0, {0.3f, 0.3f}),
       place("Block", {1.45f, -0.9f}, 0, {0.3f, 0.3f}), place("Wire", {0, 1.2f}, 90, {1.9f, 1}),
       place("Spikes", {0, -3.8f}, 0, {5.6f, 1})},
      {stroke(10, {{-1.6f, -0.6f},
                   {-1.24f, -0.6f},
                   {-1.14f, -1.6f},
                   {0, -1.95f},
                   {1.14f, -1.6f},
                   {1.24f, -0.6f},
                   {1.6f, -0.6f}})});
}

}  // namespace

std::vector<Design> MasterDesigns() {
  return {Cradle()};
}

}  // namespace level_pack
