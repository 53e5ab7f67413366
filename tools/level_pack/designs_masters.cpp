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
      {{"Tikus", {-0.9f, 2.6f}}, {"Kucing", {0.9f, 0.2f}}},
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

// The cat waits in a nook shut by a live wire. The straight slope from the falling mouse to the
// nook's floor runs it into the wire: the line must land it on the button's ledge instead, high
// in the middle, whence it rolls over the button, hits the post and drops to the open door.
Design Doorbell() {
  return design(
      {{"Tikus", {-2.1f, 2.6f}}, {"Kucing", {2.2f, -2.63f}}},
      {place("Platform", {-0.3f, -0.7f}, 0, {0.6f, 1}), place("WireButton", {-0.25f, -0.51f}),
       place("Wall", {1.35f, -0.3f}), place("Platform", {2.0f, -1.5f}, 0, {0.8f, 1}),
       place("Wire", {1.32f, -2.35f}, 90, {0.7f, 1}), place("Wall", {2.65f, -2.35f}, 0, {1, 0.35f}),
       place("PlatformLong", {0.8f, -3.2f}, -3), place("Block", {-2.4f, 0.9f}, 0, {0.3f, 0.3f}),
       place("Spikes", {-1.9f, -3.8f}, 0, {1.6f, 1})},
      {stroke(10, {{-2.5f, 1.4f}, {-0.75f, -0.44f}})});
}

// The falling mouse must cross the whole screen to the cat's ledge, over spikes. A live wire
// bent like an L fences the cat off: the straight slope runs into its foot and a high line
// throws the mouse into its post. With one peg, at the far left, to hang it from, the line has
// to span the screen, dive under the wire and run flat to the ledge: nearly the whole tank.
Design LowRoad() {
  return design(
      {{"Tikus", {-1.95f, 1.5f}}, {"Kucing", {2.2f, -1.48f}}},
      {place("Block", {-2.55f, 0.3f}, 0, {0.3f, 0.3f}), place("Wire", {0.8f, -0.5f}, 0, {0.8f, 1}),
       place("Wire", {1.7f, 0.2f}, 90), place("Platform", {2.15f, -2.05f}, 0, {0.6f, 1}),
       place("Wall", {2.65f, -1.2f}, 0, {1, 0.7f}), place("Spikes", {0, -3.8f}, 0, {5.6f, 1})},
      {stroke(10, {{-2.65f, 0.55f},
                   {-2.35f, 0.5f},
                   {-1.2f, -1.15f},
                   {-0.6f, -1.6f},
                   {0.9f, -1.8f},
                   {1.75f, -1.8f}})});
}

// The mouse sits still at the top. The crate, once the line is done, falls on the belt, which
// drives it into the mouse and knocks the mouse down the chute. So the line comes first, and
// must be the whole way down: from the peg below the chute over the pool to the cat.
Design Delivery() {
  return design(
      {{"Tikus", {1.35f, 2.37f}}, {"Kucing", {-2.35f, -2.43f}}},
      {conveyor("Conveyor", {0, 1.8f}, RotateDirection::Right, 450), place("Crate", {-0.6f, 2.6f}),
       place("Platform", {1.3f, 1.8f}, 0, {0.3f, 1}), place("Wall", {2.65f, 1.5f}, 0, {1, 0.8f}),
       place("Block", {2.4f, 0.2f}, 0, {0.3f, 0.3f}),
       place("Platform", {-2.2f, -3.0f}, 0, {0.6f, 1}),
       place("DeadZone", {0.2f, -3.9f}, 0, {1.5f, 1}),
       place("Spikes", {2.2f, -3.9f}, 0, {1.1f, 1})},
      {stroke(10, {{2.45f, 0.48f}, {2.2f, 0.45f}, {-1.8f, -2.72f}})});
}

// The cat waits in a cage of live wire at the bottom; its button is up on the far ledge. Any
// line down to the cage runs the mouse into the wire: the line has to carry the mouse across
// the top of the screen to the button first, and the fall past the post and the ramp bring it
// back down to the open door.
Design LongWayRound() {
  return design(
      {{"Tikus", {-2.3f, 2.75f}}, {"Kucing", {-0.4f, -2.6f}}},
      {place("Block", {-2.55f, 1.9f}, 0, {0.3f, 0.3f}),
       place("Platform", {1.0f, 1.3f}, 0, {0.6f, 1}), place("WireButton", {1.2f, 1.49f}),
       place("Wall", {2.65f, 0.8f}, 0, {1, 0.8f}), place("Ramp", {2.05f, -2.5f}),
       place("Platform", {0, -3.2f}, 3, {1.3f, 1}), place("Wall", {-1.45f, -2.4f}, 0, {1, 0.6f}),
       place("Wire", {0.9f, -2.4f}, 90, {0.6f, 1}), place("Wire", {-0.2f, -1.7f}, 0, {1.1f, 1}),
       place("Spikes", {-2.1f, -3.8f}, 0, {1.4f, 1})},
      {stroke(10, {{-2.65f, 2.15f}, {-2.35f, 2.12f}, {0.65f, 1.53f}})});
}

// The mouse rolls off a shelf at the top left and hops a live wire hanging below its edge; the
// cat shelters in a low nook at the bottom right, over spikes. A mouse thrown through the air
// lands on the nook's roof: only a slope from the wire's top the whole way down into the nook's
// mouth rolls it in, nearly the whole tank.
Design Porch() {
  return design(
      {{"Tikus", {-2.4f, 2.6f}}, {"Kucing", {2.4f, -1.23f}}},
      {place("Platform", {-2.3f, 2.0f}, -8, {0.5f, 1}),
       place("Wire", {-1.75f, 0.0f}, 90, {1.3f, 1}),
       place("Platform", {2.35f, -1.95f}, 0, {0.45f, 1}),
       place("Platform", {2.3f, -0.65f}, 0, {0.5f, 1}), place("Spikes", {0, -3.8f}, 0, {5.6f, 1})},
      {});
}

// A live wire runs right across the middle of the screen but for one gap, and a line cannot
// cross it: the one line from the peg at the top to the cat's ledge must thread the gap, and
// the mouse rolling down it must clear both ends of the wire. The peg is far to the left and the
// gap to the right of the straight way down, so the line bends through the eye: nearly the whole
// tank.
Design NeedleEye() {
  return design(
      {{"Tikus", {-1.85f, 2.7f}}, {"Kucing", {1.95f, -1.03f}}},
      {place("Block", {-2.3f, 1.9f}, 0, {0.3f, 0.3f}), place("Wire", {-1.5f, 0}, 0, {1.3f, 1}),
       place("Wire", {2.25f, 0}, 0, {0.55f, 1}), place("Platform", {1.9f, -1.6f}, 0, {0.6f, 1}),
       place("Wall", {2.65f, -1.0f}, 0, {1, 0.45f}), place("Spikes", {0, -3.8f}, 0, {5.6f, 1})},
      {stroke(10, {{-2.4f, 2.15f}, {-2.1f, 2.1f}, {-0.1f, 0.45f}, {1.6f, -1.35f}})});
}

// A spike ball rolls down the ramp at the first frame, straight into the cat on its ledge. The
// mouse waits across a spiked gap and rolls as soon as a line is done. One stroke cannot both
// fence the cat and span the gap, as the cat stands between the two places: first a short wall
// on the ledge that the ball hits, then the bridge before the mouse reaches the gap.
Design Gatekeeper() {
  return design(
      {{"Tikus", {-2.2f, 2.75f}}, {"Kucing", {0.65f, 0.3f}}},
      {place("Platform", {-1.75f, 2.0f}, -15, {0.75f, 1}),
       place("Wall", {-2.65f, 2.5f}, 0, {1, 0.4f}), place("Platform", {0.75f, -0.3f}, 0, {0.7f, 1}),
       place("Block", {0.15f, -0.05f}, 0, {0.2f, 0.2f}), place("Ramp", {2.1f, 0.35f}, 0, {0.9f, 1}),
       place("SpikeBall", {2.0f, 0.65f}), place("Spikes", {-0.45f, -2.4f}, 0, {1.8f, 1}),
       place("DeadZone", {0, -3.7f}, 0, {2.8f, 1})},
      {stroke(5, {{1.35f, -0.05f}, {1.35f, 0.55f}}),
       stroke(14, {{-1.3f, 2.17f}, {-0.85f, 2.04f}, {0.15f, 0.16f}})});
}

}  // namespace

std::vector<Design> MasterDesigns() {
  return {LongWayRound(), Porch(),  Doorbell(), Delivery(),
          NeedleEye(),    Cradle(), LowRoad(),  Gatekeeper()};
}

}  // namespace level_pack
