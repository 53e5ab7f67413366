// Levels of live wires and their buttons (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

using Inkworks::ObstacleData;
using Inkworks::RotateDirection;

namespace {

// A belt running left carries the cat, and the mouse behind it, towards a gap over a pool. A
// bridge over the gap lets the cat ride on to the wall, where the mouse catches it up.
Design WaitForMe() {
  return design(
      {{"Kucing", {-0.7f, 1.57f}}, {"Tikus", {2.3f, 1.57f}}},
      {conveyor("ConveyorLong", {0.6f, 1.0f}, RotateDirection::Left, 100),
       place("PlatformShort", {-2.4f, 1.0f}, 0, {0.6f, 1}),
       place("Wall", {-2.65f, 1.75f}, 0, {1, 0.6f}), place("DeadZone", {-1.6f, 0.4f}, 0, {0.5f, 1}),
       place("Platform", {-1.6f, 0.0f}, 0, {0.6f, 1})},
      {stroke(10, {{-2.2f, 1.22f}, {-1.0f, 1.22f}})});
}

// Two live wires lie across the screen one above the other, a tunnel from the peg at the top
// left down to the cat's ledge at the far right, over a pool. A short slope flings the mouse
// into a wire, so the line has to run the whole way down the tunnel.
Design Tunnel() {
  return design(
      {{"Tikus", {-2.3f, 2.9f}}, {"Kucing", {2.35f, -0.98f}}},
      {place("Block", {-2.45f, 1.6f}, 0, {0.3f, 0.3f}),
       place("Wire", {0.53f, 0.97f}, -39.3f, {1.3f, 1}), place("Wire", {0.25f, -0.8f}, -39.3f),
       place("Platform", {2.15f, -1.55f}, 0, {0.65f, 1}),
       place("DeadZone", {0, -3.75f}, 0, {2.8f, 1})},
      {});
}

// The cat waits in a pit under a live lid at the bottom right; the button sits on the ledge
// beside it. The mouse rolls off a shelf at the top left with a live wire below its edge, and a
// second wire hangs from the top over the way down, so a mouse thrown through the air dies: the
// line has to run from the shelf's edge the whole way down to the button's ledge.
Design PowerCut() {
  return design(
      {{"Tikus", {-2.4f, 2.75f}}, {"Kucing", {2.35f, -3.08f}}},
      {place("Platform", {-2.3f, 1.85f}, 0, {0.5f, 1}),
       place("Ramp", {-2.425f, 2.15f}, 0, {-0.5f, 0.3f}),
       place("Wire", {-1.55f, -0.15f}, 90, {1.2f, 1}), place("Wire", {0.0f, 2.0f}, 90, {1.0f, 1}),
       place("Platform", {1.2f, -2.45f}, 0, {0.6f, 1}), place("WireButton", {1.25f, -2.26f}),
       place("Wall", {1.65f, -3.1f}, 0, {1, 0.4f}), place("Wire", {2.3f, -2.55f}, 0, {0.5f, 1}),
       place("Wall", {2.65f, -0.9f}, 0, {1, 0.5f}), place("Platform", {2.3f, -3.65f}, 0, {0.5f, 1}),
       place("DeadZone", {-0.6f, -3.75f}, 0, {2.2f, 1})},
      {stroke(24, {{0.8f, -0.9f}, {-1.8f, 3.05f}})});
}

// The cat hangs over a live wire at the far right, over a pool; the mouse falls past a peg at
// the far left. Only a line slung from the peg to the post beyond the cat, passing between the
// cat and the wire, catches the cat before it drops and carries the mouse the whole way to it.
Design CatchTheCat() {
  return design(
      {{"Tikus", {-2.0f, 2.6f}}, {"Kucing", {1.6f, 1.0f}}},
      {place("Block", {-2.45f, 1.6f}, 0, {0.3f, 0.3f}),
       place("Wire", {1.45f, -0.3f}, 0, {0.55f, 1}), place("Block", {2.3f, -0.1f}, 0, {0.3f, 0.3f}),
       place("Wall", {2.65f, 0.3f}, 0, {1, 0.5f}), place("DeadZone", {0, -3.75f}, 0, {2.8f, 1})},
      {stroke(10, {{-2.55f, 1.85f}, {-2.25f, 1.82f}, {2.4f, 0.15f}})});
}

// The straight way down to the cat ends on a live lid over its nook. A long bridge across the
// top to the button's ledge takes the mouse the long way round, and the lid is gone when it
// drops in.
Design LongWayRound() {
  return design(
      {{"Tikus", {-2.3f, 2.85f}}, {"Kucing", {2.05f, -3.35f}}},
      {place("Platform", {-1.8f, 1.4f}), place("Ramp", {-2.05f, 1.95f}, 0, {-1, 0.8f}),
       place("Platform", {1.15f, 0.3f}, -8, {0.45f, 1}), place("WireButton", {1.2f, 0.49f}, -8),
       place("Wall", {2.65f, -0.6f}, 0, {1, 1.6f}),
       place("Platform", {2.05f, -3.9f}, 0, {0.75f, 1}),
       place("Wall", {1.45f, -3.2f}, 0, {1, 0.6f}), place("Wire", {2.05f, -2.45f}, 0, {0.5f, 1}),
       place("Spikes", {-0.75f, -3.8f}, 0, {4.1f, 1})},
      {stroke(10, {{-0.75f, 1.62f}, {0.75f, 0.62f}})});
}

// A live wire hangs from the top between the mouse's ledge and a belt that brings the cat the
// other way. A line dipping deep under the wire makes a valley where the two roll together.
Design Valley() {
  ObstacleData belt = conveyor("Conveyor", {2.15f, 0.4f}, RotateDirection::Left, 100);
  belt.scale = {0.65f, 1};
  return design({{"Tikus", {-2.35f, 2.35f}}, {"Kucing", {2.35f, 0.97f}}},
                {place("Platform", {-2.3f, 1.0f}, 0, {0.5f, 1}),
                 place("Ramp", {-2.425f, 1.55f}, 0, {-0.5f, 0.8f}),
                 place("Wire", {-0.2f, 2.0f}, 90, {1.2f, 1}), belt,
                 place("Block", {1.35f, 0.4f}, 0, {0.3f, 0.3f}),
                 place("DeadZone", {0.0f, -0.9f}, 0, {1.7f, 1})},
                {stroke(10, {{-1.9f, 1.22f},
                             {-1.72f, 1.22f},
                             {-1.2f, -0.45f},
                             {0.9f, -0.45f},
                             {1.1f, 0.62f},
                             {1.35f, 0.62f}})});
}

// The mouse shoots off its floor over a pool at a pillar a little higher, with a button set in
// its top; the cat waits in the nook beyond under a live lid. A ramp up onto the pillar.
Design UpAndOver() {
  return design(
      {{"Tikus", {-2.35f, 2.45f}}, {"Kucing", {2.2f, -0.63f}}},
      {place("Ramp", {-2.05f, 1.5f}, 0, {-1, 1.4f}), place("Platform", {-1.8f, 0.65f}),
       place("Block", {1.1f, -0.1f}, 0, {1.0f, 2.2f}), place("WireButton", {1.2f, 0.94f}),
       place("Platform", {2.2f, -1.2f}, 0, {0.6f, 1}), place("Wall", {2.65f, 0.2f}, 0, {1, 1.2f}),
       place("Wire", {2.05f, 0.1f}, 0, {0.45f, 1}),
       place("DeadZone", {-0.1f, -3.75f}, 0, {1.4f, 1})},
      {stroke(10, {{-0.85f, 0.87f}, {0.75f, 1.08f}})});
}

// The cat sits right under the mouse, in a nook with a live lid and a live gate on the belt's
// side. Dropped straight, the mouse dies. Its one peg is high at the left: a long slope from it
// down to the button at the far side cuts both wires, and the belt running left brings the mouse
// back to the cat.
Design ThereAndBack() {
  return design({{"Tikus", {-1.9f, 2.8f}}, {"Kucing", {-2.3f, -2.93f}}},
                {place("Block", {-2.35f, 2.1f}, 0, {0.3f, 0.3f}),
                 place("Platform", {1.1f, -2.35f}, 0, {0.5f, 1}),
                 place("WireButton", {1.2f, -2.14f}), place("Wall", {2.65f, -2.0f}, 0, {1, 0.8f}),
                 conveyor("ConveyorLong", {0.85f, -3.5f}, RotateDirection::Left, 150),
                 place("Platform", {-2.2f, -3.5f}, 0, {0.6f, 1}),
                 place("Platform", {-1.2f, -3.5f}, 0, {0.4f, 1}),
                 place("Wire", {-2.2f, -2.25f}, 0, {0.6f, 1}),
                 place("Wire", {-1.55f, -2.8f}, 90, {0.55f, 1})},
                {stroke(10, {{-2.45f, 2.35f}, {-2.15f, 2.3f}, {0.75f, -2.1f}})});
}

}  // namespace

std::vector<Design> WireDesigns() {
  return {WaitForMe(), Tunnel(),       CatchTheCat(), ThereAndBack(),
          UpAndOver(), LongWayRound(), PowerCut(),    Valley()};
}

}  // namespace level_pack
