// The shipped levels 16 to 27 (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

using Inkworks::RotateDirection;

namespace {

// 16. The mouse drops to the cat's floor, but a crate stands between them: the mouse only
// shoves it against the cat. Knock the crate off the floor's end, or give the mouse a ramp over it.
Design CrateInTheWay() {
  return design(16, {{"Tikus", {-2.3f, 0.6f}}, {"Kucing", {2.1f, -1.3f}}},
                {place("Ramp", {-2.05f, -0.4f}, 0, {-1, 1}), place("Platform", {-1.8f, -1.05f}),
                 place("PlatformLong", {0.7f, -1.85f}), place("Crate", {1.35f, -1.4f}),
                 place("Wall", {2.65f, -0.9f}, 0, {1, 0.8f}),
                 place("DeadZone", {-1.6f, -4.6f}, 0, {1.2f, 1})},
                {});
}

// 17. A belt drives the mouse against a step it cannot climb; the cat sits on top. A ramp
// wedged against the step lets the belt push the mouse up.
Design RampUp() {
  return design(
      17, {{"Tikus", {-1.1f, -0.8f}}, {"Kucing", {1.7f, -1.25f}}},
      {conveyor("Conveyor", {-0.6f, -2.5f}, RotateDirection::Right, 100),
       place("Block", {1.2f, -2.25f}, 0, {1.6f, 1.2f}), place("Wall", {2.65f, -1.2f}, 0, {1, 0.6f}),
       place("DeadZone", {-2.1f, -4.6f}, 0, {0.7f, 1})},
      {});
}

// 18. A pit of spikes too wide for the ink to bridge; a crate drops onto the spikes when the
// line is done, and a shorter line can rest on it.
Design SteppingStone() {
  return design(18, {{"Tikus", {-2.4f, -0.6f}}, {"Kucing", {2.4f, -1.25f}}},
                {place("Ramp", {-2.3f, -1.35f}, 0, {-0.6f, 0.8f}),
                 place("Platform", {-2.2f, -1.9f}, 0, {0.6f, 1}),
                 place("Spikes", {0.05f, -4.6f}, 0, {4.1f, 1}), place("Crate", {0.1f, 1.5f}),
                 place("Platform", {2.4f, -1.9f}, 0, {0.4f, 1})},
                {});
}

// 19. A belt shoves a crate into the still mouse and off the ledge's end; a slope has to catch
// the mouse before the pool and bring it round under the ledge to the cat.
Design CrateShove() {
  return design(
      19, {{"Tikus", {0.2f, 1.95f}}, {"Kucing", {-1.6f, -2.55f}}},
      {conveyor("Conveyor", {-1.3f, 1.6f}, RotateDirection::Right, 350, -12),
       place("Platform", {0.3f, 1.4f}, 0, {0.5f, 1}), place("Crate", {-1.9f, 2.2f}, -12),
       place("Wall", {-2.65f, 2.0f}, 0, {1, 0.5f}), place("Platform", {-1.7f, -3.1f}, 0, {1, 1}),
       place("Wall", {-2.65f, -2.6f}, 0, {1, 0.35f}),
       place("DeadZone", {1.4f, -4.6f}, 0, {1.2f, 1})},
      {});
}

// 20. A belt climbs to the right and flings the mouse off its top towards the cat's ledge, short
// of it, over spikes: a bridge from the belt's top end carries it the rest of the way.
Design UphillBelt() {
  return design(
      20, {{"Tikus", {-1.65f, 2.6f}}, {"Kucing", {2.2f, 0.95f}}},
      {place("PlatformShort", {-2.2f, 2.0f}, -30),
       conveyor("Conveyor", {-1.0f, -1.0f}, RotateDirection::Right, 300, 25),
       place("Platform", {1.9f, 0.4f}, 0, {0.9f, 1}), place("Spikes", {0.3f, -4.8f}, 0, {5.0f, 1})},
      {});
}

// 21. The cat rides a belt towards a pool; the mouse is still on its way down. A line has to
// stop the cat at the belt's end before the mouse arrives.
Design CatOnTheBelt() {
  return design(
      21, {{"Tikus", {2.1f, 2.45f}}, {"Kucing", {0.2f, -0.95f}}},
      {conveyor("Conveyor", {1.7f, 1.9f}, RotateDirection::Left, 60),
       place("Wall", {2.65f, -0.6f}, 0, {1, 0.8f}),
       conveyor("Conveyor", {0.3f, -1.5f}, RotateDirection::Left, 100),
       place("PlatformShort", {1.8f, -1.5f}), place("DeadZone", {-1.6f, -4.6f}, 0, {1.2f, 1})},
      {});
}

}  // namespace

std::vector<Design> DesignsFrom16() {
  return {CrateInTheWay(), RampUp(), SteppingStone(), CrateShove(), UphillBelt(), CatOnTheBelt()};
}

}  // namespace level_pack
