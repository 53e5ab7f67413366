// The first fifteen shipped levels (see design_kit.h for the world's sizes).
#include "designs.h"

#include "design_kit.h"

#include <cmath>
#include <string>

namespace level_pack {

using Inkworks::LevelData;
using Inkworks::ObstacleData;
using Inkworks::RotateDirection;
using Inkworks::SolutionStroke;
using platform::Vector2;

namespace {

// 1. The mouse rolls down a ramp towards a gap; one line bridges it to the cat. The gap is short
// and the far ledge a little higher, so the mouse cannot jump it alone, while almost any line
// from ledge to ledge wins: the first lesson is only that lines hold weight.
Design Bridge() {
  return design({{"Tikus", {-2.3f, 1.5f}}, {"Kucing", {1.0f, 0.32f}}},
                {place("Platform", {-1.8f, -0.15f}), place("Ramp", {-2.05f, 0.5f}, 0, {-1, 1}),
                 place("Platform", {1.4f, -0.25f})},
                {stroke(10, {{-1.15f, 0.12f}, {0.65f, 0.02f}})});
}

// 2. The mouse drops into the void; a sloping floor from the peg to the cat's ledge catches it
// and rolls it down to the cat. The mouse falls from high up, so a line drawn late still
// catches it.
Design Catch() {
  return design({{"Kucing", {-1.7f, -0.93f}}, {"Tikus", {0.8f, 2.75f}}},
                {place("Platform", {-1.3f, -1.5f}), place("PlatformShort", {1.9f, -0.6f})},
                {stroke(10, {{1.45f, -0.3f}, {-0.35f, -1.25f}})});
}

// 3. A low bed of spikes lies across the floor between the mouse and the cat. Lines are solid
// and spikes only kill what touches them, so a line laid over the bed is a rug the mouse rolls
// across to the cat.
Design SpikePit() {
  return design({{"Tikus", {-2.3f, -0.4f}}, {"Kucing", {0.4f, -1.45f}}},
                {place("PlatformLong", {-0.6f, -2}), place("Ramp", {-2.05f, -1.35f}, 0, {-1, 1}),
                 place("Spikes", {-0.45f, -1.75f}, 0, {0.55f, 0.5f})},
                {stroke(10, {{-1.3f, -1.72f}, {-0.85f, -1.52f}, {-0.05f, -1.52f}})});
}

// 4. The mouse sits still on the point of a peg. Any stroke that falls on it or pushes it knocks it
// off; the valley below rolls it down to the cat wherever it lands, but a knock too wild throws
// it past the valley's rims into the pools.
Design Knock() {
  return design({{"Tikus", {0, 0.3f}}, {"Kucing", {0, -2.4f}}},
                {place("Block", {0, -0.33f}, 45, {0.3f, 0.3f}),
                 place("Platform", {-1.2f, -2.6f}, -18, {1.1f, 1}),
                 place("Platform", {1.2f, -2.6f}, 18, {1.1f, 1}),
                 place("DeadZone", {-2.2f, -3.9f}, 0, {0.6f, 1}),
                 place("DeadZone", {2.2f, -3.9f}, 0, {0.6f, 1})},
                {stroke(10, {{-1.2f, 1.2f}, {-0.2f, 1.2f}})});
}

// 5. A belt carries the mouse off its end; a slope from the post below to the cat's ledge
// catches it.
Design ConveyorRide() {
  return design({{"Tikus", {-2.3f, 1.2f}}, {"Kucing", {2.1f, 0.12f}}},
                {conveyor("Conveyor", {-1.7f, 0.6f}, RotateDirection::Right, 100),
                 place("Block", {-0.55f, -0.1f}, 0, {0.3f, 0.3f}),
                 place("Platform", {2.1f, -0.45f}, 0, {0.7f, 1}), place("Wall", {2.65f, 0.6f}),
                 place("DeadZone", {0.3f, -3.8f}, 0, {1.2f, 1})},
                {stroke(10, {{-0.62f, 0.17f}, {1.6f, -0.17f}})});
}

// 6. The mouse falls onto a bed of spikes; a slope from the post over them rolls it down to
// the cat.
Design SpikeRamp() {
  return design({{"Tikus", {-0.4f, 2.5f}}, {"Kucing", {2.0f, -2.44f}}},
                {place("PlatformLong", {0.5f, -3}), place("Spikes", {-0.3f, -2.65f}, 0, {1.6f, 1}),
                 place("Block", {-1.3f, -2.5f}, 0, {0.4f, 0.7f})},
                {stroke(10, {{-1.4f, -2.04f}, {0.55f, -2.33f}, {1.25f, -2.74f}})});
}

// 7. A gap wider than any before, over a pool, to a ledge a little lower: the bridge is long,
// and a line that knocks the cat off drops it in the pool.
Design LongBridge() {
  return design(
      {{"Tikus", {-2.4f, 0.0f}}, {"Kucing", {1.8f, -1.3f}}},
      {place("Platform", {-1.8f, -1.5f}), place("Ramp", {-2.35f, -0.95f}, 0, {-0.6f, 0.8f}),
       place("Platform", {1.8f, -1.85f}), place("DeadZone", {0, -3.4f}, 0, {1.6f, 1})},
      {stroke(5, {{-1.2f, -1.2f}, {-0.8f, -1.2f}, {1.2f, -1.55f}})});
}

// 8. A belt carries the mouse away from the cat, to the left, off its end; a wall at the edge
// bounces it back over the peg. A slope from the peg below turns it round and rolls it back
// down to the cat.
Design UTurn() {
  return design(
      {{"Tikus", {1.2f, 2.0f}}, {"Kucing", {2.0f, -2.2f}}},
      {conveyor("Conveyor", {0.6f, 1.45f}, RotateDirection::Left, 110),
       place("Block", {-1.9f, -0.3f}, 0, {0.3f, 0.3f}), place("Wall", {-2.65f, 0.6f}, 0, {1, 0.8f}),
       place("Platform", {1.6f, -2.8f}, -6, {0.9f, 1}), place("Wall", {2.65f, -2.2f}),
       place("DeadZone", {-1.4f, -4.05f}, 0, {1.4f, 1})},
      {});
}

// 9. A steep ramp flings the mouse right over the cat's post; without a wall beyond the post it
// flies on and lands on the spikes. A shelf to the right gives a backstop something to lean on.
Design Backstop() {
  return design({{"Tikus", {-2.3f, 2.6f}}, {"Kucing", {-0.3f, -2.05f}}},
                {place("Ramp", {-1.9f, 1.6f}, 0, {-1.2f, 1.6f}),
                 place("PlatformShort", {-0.3f, -2.6f}, 0, {1.6f, 1}),
                 place("Wall", {-0.3f, -3.6f}, 0, {1, 0.9f}), place("PlatformShort", {2.3f, -1.0f}),
                 place("Spikes", {0, -4.0f}, 0, {5.6f, 1})},
                {});
}

// 10. The cat waits below a live wire; the mouse must cross a short gap and roll over the
// button on the way down. The pool fills the gap and the cat's ledge stops short of it, so a
// mouse let drop never skips the button.
Design CutThePower() {
  return design(
      {{"Tikus", {-2.3f, 1.6f}}, {"Kucing", {2.0f, -2.42f}}},
      {place("Platform", {-1.8f, 0.1f}), place("Ramp", {-2.05f, 0.75f}, 0, {-1, 1}),
       place("Platform", {0.75f, -0.05f}, -14, {0.7f, 1}), place("WireButton", {0.95f, 0.09f}, -14),
       place("Wire", {1.8f, -1.6f}, 0, {0.8f, 1}), place("Platform", {2.0f, -3}, 0, {0.75f, 1}),
       place("Wall", {2.62f, -1.2f}, 0, {1, 1.8f}), place("DeadZone", {-0.2f, -3.6f})},
      {});
}

// 11. The straight slope from the mouse's ledge down to the cat's runs into a live wire: the
// line must sag under it.
Design UnderTheWire() {
  return design(
      {{"Tikus", {-2.3f, 1.3f}}, {"Kucing", {2.05f, -1.45f}}},
      {place("Platform", {-1.8f, 0.1f}), place("Ramp", {-2.05f, 0.75f}, 0, {-1, 1}),
       place("PlatformShort", {2.3f, -2.0f}), place("Wall", {2.65f, -1.2f}, 0, {1, 0.6f}),
       place("Wire", {0.4f, 0.0f}, -24, {0.6f, 1}), place("Spikes", {0.4f, -4.0f}, 0, {2.5f, 1})},
      {});
}

// 12. A belt throws the mouse off towards a wire; a slope from the post down to the button's
// ledge saves it, and the button cuts the wire over the cat on the way down.
Design PowerLine() {
  // Laid out 0.07 left of where it was first drawn, so that the wall is whole on the screen.
  return design(
      {{"Tikus", {-2.37f, 0.7f}}, {"Kucing", {1.93f, -2.42f}}},
      {conveyor("Conveyor", {-1.77f, 0.1f}, RotateDirection::Right, 150),
       place("Block", {-0.62f, -0.6f}, 0, {0.45f, 0.3f}),
       place("Platform", {1.03f, -0.9f}, -8, {0.6f, 1}), place("WireButton", {1.21f, -0.71f}, -8),
       place("Wire", {1.73f, -1.6f}, 0, {0.8f, 1}), place("Wire", {-0.27f, -2.4f}, 0, {1.2f, 1}),
       place("Platform", {1.73f, -3}), place("Wall", {2.65f, -1.2f}, 0, {1, 1.8f})},
      {stroke(10, {{-0.69f, -0.33f}, {0.63f, -0.5f}})});
}

// 13. An upper belt carries the mouse left and drops it on a lower belt running right, which
// throws it over a pool. The cat waits in a cup: a slope from the lower belt's end to the cup's
// lip drops the mouse in.
Design TwoBelts() {
  return design(
      {{"Tikus", {0.9f, 2.4f}}, {"Kucing", {2.2f, -2.65f}}},
      {conveyor("Conveyor", {0.3f, 1.85f}, RotateDirection::Left, 120),
       place("Wall", {-2.65f, 0.6f}, 0, {1, 0.8f}),
       conveyor("Conveyor", {-1.5f, -0.6f}, RotateDirection::Right, 120, -6),
       place("Platform", {2.2f, -3.2f}, 0, {0.55f, 1}),
       place("Wall", {1.75f, -2.75f}, 0, {1, 0.3f}), place("Wall", {2.65f, -2.75f}, 0, {1, 0.3f}),
       place("DeadZone", {0.2f, -4.05f}, 0, {1.6f, 1})},
      {});
}

// 14. The cat waits low behind a tall wall; spikes line the floor before it. The mouse leaves
// its ledge too slow to clear the wall: a stroke resting on the wall's top lifts it across.
Design OverTheWall() {
  return design(
      {{"Tikus", {-2.35f, 1.9f}}, {"Kucing", {2.2f, -3.0f}}},
      {place("Ramp", {-2.05f, 1.05f}, 0, {-1, 1}), place("Platform", {-1.8f, 0.4f}),
       place("Wall", {1.2f, -2.7f}, 0, {1, 2.0f}), place("Platform", {2.0f, -3.6f}, 0, {0.8f, 1}),
       place("Wall", {2.65f, -3.0f}, 0, {1, 0.4f}), place("Spikes", {-0.6f, -4.0f}, 0, {3.4f, 1})},
      {});
}

// 15. The mouse drops past the cat's nook towards the spikes. Either a bridge to the ledge across,
// which tips it back over the nook, or a stroke standing on the spikes that hooks it in.
Design Zigzag() {
  return design(
      {{"Tikus", {-2.35f, 2.55f}}, {"Kucing", {-2.0f, -2.45f}}},
      {place("Ramp", {-2.05f, 1.75f}, 0, {-1, 0.8f}), place("Platform", {-1.8f, 1.2f}),
       place("Platform", {1.4f, 0.9f}, 6, {1.1f, 1}), place("Wall", {2.65f, 1.6f}, 0, {1, 0.5f}),
       place("Platform", {-2.1f, -3.0f}, 0, {0.7f, 1}),
       place("Wall", {-1.55f, -2.7f}, 0, {1, 0.15f}), place("Wall", {-2.65f, -2.3f}, 0, {1, 0.55f}),
       place("Spikes", {0.9f, -4.0f}, 0, {3.6f, 1})},
      {});
}

}  // namespace

std::vector<Design> FirstDesigns() {
  return {Bridge(),       Catch(),      SpikePit(), Knock(),       ConveyorRide(),
          SpikeRamp(),    LongBridge(), UTurn(),    Backstop(),    CutThePower(),
          UnderTheWire(), PowerLine(),  TwoBelts(), OverTheWall(), Zigzag()};
}

}  // namespace level_pack
