// Levels of crates and belts (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

using Inkworks::RotateDirection;

namespace {

// A belt drives the mouse against a step it cannot climb; the cat sits on top. Either a
// ramp wedged against the step, or a tall line toppled onto the cat to sweep it down.
Design RampUp() {
  return design(
      {{"Tikus", {-1.1f, -0.8f}}, {"Kucing", {1.7f, -1.25f}}},
      {conveyor("Conveyor", {-0.6f, -2.5f}, RotateDirection::Right, 100),
       place("Block", {1.2f, -2.25f}, 0, {1.6f, 1.2f}), place("Wall", {2.65f, -1.2f}, 0, {1, 0.6f}),
       place("DeadZone", {-2.1f, -4.05f}, 0, {0.7f, 1})},
      {});
}

}  // namespace

std::vector<Design> CrateAndBeltDesigns() {
  return {RampUp()};
}

}  // namespace level_pack
