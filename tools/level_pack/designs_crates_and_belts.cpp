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

// The mouse waits under a roof; the crate over the drop beside it falls past. A chute from the
// peg into the mouse's nook slides the crate in to knock the mouse out, down the ramp to the cat.
Design CrateChute() {
  return design(
      {{"Tikus", {-0.5f, 0.65f}}, {"Kucing", {2.0f, -1.95f}}},
      {place("Platform", {-0.7f, 0.1f}, 0, {0.7f, 1}),
       place("PlatformShort", {-0.45f, 1.65f}, 0, {0.6f, 1}), place("Crate", {-1.95f, 2.8f}),
       place("Block", {-2.45f, 1.6f}, 0, {0.3f, 0.3f}), place("Ramp", {0.55f, -0.9f}, 0, {-1, 1}),
       place("Platform", {1.9f, -2.5f}, 0, {0.9f, 1}), place("Wall", {2.65f, -1.75f}, 0, {1, 0.6f}),
       place("DeadZone", {-1.6f, -3.7f})},
      {stroke(10, {{-2.7f, 2.35f}, {-1.05f, 0.36f}})});
}

// The crate falls into the cat's nook and would bar the way: a steep roof from the peg to the
// wall sheds it over the wall while the mouse rolls in beneath.
Design Umbrella() {
  return design(
      {{"Tikus", {-2.35f, 0.4f}}, {"Kucing", {2.1f, -1.9f}}},
      {place("Ramp", {-2.05f, -0.4f}, 0, {-1, 0.8f}), place("PlatformLong", {0.6f, -2.45f}),
       place("Wall", {2.65f, -1.65f}, 0, {1, 0.65f}), place("Block", {1.3f, 0.0f}, 0, {0.2f, 0.2f}),
       place("Crate", {2.05f, 1.5f}, 0, {1.3f, 1.3f})},
      {stroke(10, {{1.0f, 0.5f}, {2.75f, -0.95f}})});
}

// The cat hangs over a wide pool, far from the belt that brings the mouse to drop in near the
// middle. Nothing but the two narrow blocks at the pool's edges can hold a line: a lid over the
// whole pool catches them both, and it takes nearly the whole tank.
Design PoolLid() {
  return design({{"Kucing", {-0.6f, 0.6f}}, {"Tikus", {2.2f, 2.05f}}},
                {conveyor("Conveyor", {1.7f, 1.6f}, RotateDirection::Left, 40),
                 place("Block", {-2.6f, -2.6f}, 0, {0.4f, 1.4f}),
                 place("Block", {2.6f, -2.6f}, 0, {0.4f, 1.4f}),
                 place("DeadZone", {0.0f, -3.5f}, 0, {2.4f, 1})},
                {stroke(10, {{-2.55f, -1.83f}, {2.55f, -1.83f}})});
}

// The cat sits under a roof on a ledge high over the mouse's cup; the crate waits in the far
// corner. A chute across the whole screen, from peg to peg, slides the crate into the cat and
// knocks it down to the mouse: it takes nearly the whole tank.
Design LongChute() {
  return design(
      {{"Kucing", {1.05f, 0.15f}}, {"Tikus", {2.2f, -2.05f}}},
      {place("Crate", {-2.1f, 2.78f}), place("Block", {-2.45f, 2.1f}, 0, {0.2f, 0.2f}),
       place("Block", {0.5f, -0.4f}, 0, {0.2f, 0.2f}),
       place("PlatformShort", {1.1f, -0.4f}, 0, {0.8f, 1}),
       place("PlatformShort", {1.15f, 0.95f}, 0, {0.6f, 1}),
       place("Platform", {2.2f, -2.6f}, 0, {0.6f, 1}), place("Wall", {2.65f, -1.05f}, 0, {1, 1.4f}),
       place("Wall", {1.55f, -2.2f}, 0, {1, 0.25f}), place("Spikes", {-0.4f, -3.6f}, 0, {2.4f, 1})},
      {stroke(10, {{-2.75f, 2.6f}, {0.6f, -0.2f}})});
}

// The fast belt flings the mouse clean over the gap where the cat waits, along the ledge and into
// the spikes. A tent of a line standing just past the gap stops the mouse, and it drops in.
Design PitStop() {
  return design({{"Tikus", {-2.4f, 2.4f}}, {"Kucing", {0.35f, -0.8f}}},
                {place("Ramp", {-2.05f, 1.6f}, 0, {-1, 0.8f}),
                 conveyor("Conveyor", {-1.1f, 0.5f}, RotateDirection::Right, 400),
                 place("Platform", {1.8f, 0.5f}), place("PlatformShort", {0.35f, -1.35f}),
                 place("Spikes", {1.8f, -3.6f}, 0, {1.6f, 1})},
                {stroke(10, {{0.88f, 0.72f}, {1.15f, 1.5f}, {1.42f, 0.72f}})});
}

// Under a low roof the belt carries the cat and, behind it, the mouse to the left, down onto a
// ledge and off it onto the spikes: they never meet. A stop standing on the ledge, a hook the cat
// sits in, holds the cat until the mouse rides up to it.
Design Brake() {
  return design({{"Kucing", {-0.8f, 1.45f}}, {"Tikus", {1.8f, 1.45f}}},
                {conveyor("ConveyorLong", {0.5f, 0.9f}, RotateDirection::Left, 120),
                 place("PlatformShort", {-1.7f, 0.4f}, 0, {0.9f, 1}),
                 place("PlatformLong", {0.82f, 2.05f}, 0, {0.98f, 1}),
                 place("Spikes", {-1.4f, -3.6f}, 0, {2.6f, 1})},
                {stroke(10, {{-2.05f, 1.5f}, {-2.05f, 0.62f}, {-1.4f, 0.62f}})});
}

// The mouse sits still on a ledge; the crate waits on the fast belt behind it. Once the line is
// done the belt drives the crate into the mouse and flings it away from the cat, over the spikes:
// a slope from the far peg back down to the cat's ledge, drawn first, catches it and turns it.
Design CrateShove() {
  return design({{"Tikus", {-0.05f, 2.3f}}, {"Kucing", {-0.6f, -1.85f}}},
                {conveyor("Conveyor", {-1.7f, 1.6f}, RotateDirection::Right, 400),
                 place("Crate", {-2.3f, 2.05f}), place("Platform", {0.0f, 1.6f}, 0, {0.7f, 1}),
                 place("Platform", {-0.6f, -2.4f}, 0, {0.7f, 1}),
                 place("Block", {2.35f, -0.5f}, 0, {0.2f, 0.2f}),
                 place("Spikes", {1.3f, -3.6f}, 0, {2.8f, 1})},
                {stroke(10, {{2.42f, -0.29f}, {2.12f, -0.29f}, {0.0f, -2.15f}})});
}

}  // namespace

std::vector<Design> CrateAndBeltDesigns() {
  return {RampUp(),   PitStop(),   CrateChute(), PoolLid(),
          Umbrella(), LongChute(), Brake(),      CrateShove()};
}

}  // namespace level_pack
