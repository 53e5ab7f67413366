// Levels of an ink tank that barely does (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

using Inkworks::RotateDirection;

namespace {

// The mouse drops from the top; the only peg to hang a catch on is far off at the left
// edge, so the slope down to the cat must reach right across the screen.
Design FarPeg() {
  return design(
      {{"Tikus", {0.1f, 2.6f}}, {"Kucing", {-2.1f, -2.2f}}},
      {place("Block", {2.45f, 0.5f}, 0, {0.5f, 0.5f}),
       place("Platform", {-2.15f, -2.9f}, 0, {0.65f, 1}),
       place("Wall", {-2.65f, -2.15f}, 0, {1, 0.3f}), place("DeadZone", {0, -3.8f}, 0, {2.8f, 1})},
      {stroke(10, {{2.25f, 0.9f}, {-1.65f, -2.62f}})});
}

// Back to back on a roof, the cat and the mouse roll off opposite sides towards the pool, and a
// wall hangs from the roof between them. The pegs they could meet on sit far apart at the two
// edges, one high and one low: only one slope from peg to peg, under the whole roof, catches both
// and rolls the mouse down to the cat beneath the wall.
Design Apart() {
  return design(
      {{"Tikus", {-0.5f, 2.3f}}, {"Kucing", {0.5f, 2.3f}}},
      {place("Ramp", {-0.75f, 1.5f}), place("Ramp", {0.75f, 1.5f}, 0, {-1, 1}),
       place("Wall", {0, 0.1f}, 0, {1, 0.9f}), place("Wall", {-2.65f, -1.5f}, 0, {1, 2.1f}),
       place("Wall", {2.65f, -1.5f}, 0, {1, 2.1f}),
       place("Block", {-2.35f, -1.2f}, 0, {0.3f, 0.3f}),
       place("Block", {2.35f, -3.25f}, 0, {0.3f, 0.3f}),
       place("DeadZone", {0, -3.8f}, 0, {2.8f, 1})},
      {stroke(10, {{-2.38f, -0.83f}, {2.38f, -2.96f}})});
}

// The mouse is shut in a pit at the bottom left. The cat has to come to it: from the cat's
// ledge high on the right a slope must reach over the pool and down onto the pit's wall.
Design CatComesDown() {
  return design({{"Tikus", {-2.075f, -2.75f}}, {"Kucing", {2.35f, 2.5f}}},
                {place("Platform", {2.2f, 1.35f}, 0, {0.6f, 1}),
                 place("Ramp", {2.35f, 1.85f}, 0, {0.6f, 0.7f}),
                 place("Platform", {-2.05f, -3.3f}, 0, {0.75f, 1}),
                 place("Wall", {-2.65f, -2.675f}, 0, {1, 0.475f}),
                 place("Wall", {-1.5f, -2.675f}, 0, {1, 0.475f}),
                 place("DeadZone", {0.8f, -3.8f}, 0, {2.0f, 1})},
                {stroke(10, {{1.85f, 1.62f}, {1.55f, 1.62f}, {-1.75f, -2.0f}})});
}

// The mouse drops onto a peg by the right edge; the cat waits low at the left behind a tall post
// of spikes, which kills a mouse knocked off the peg. The line from the peg must lie over the
// post's sharp tip, under the wall hanging above it, before it bends down to the cat.
Design OverThePost() {
  return design(
      {{"Tikus", {1.45f, 2.6f}}, {"Kucing", {-2.1f, -2.45f}}},
      {place("Spikes", {0.3f, -1.65f}, 90, {3.7f, 1}),
       place("Block", {1.5f, 0.55f}, 0, {0.3f, 0.2f}), place("Wall", {0.3f, 2.4f}, 0, {1, 0.8f}),
       place("Platform", {-2.1f, -3.0f}, 0, {0.7f, 1}),
       place("Wall", {-2.65f, -2.3f}, 0, {1, 0.55f}), place("DeadZone", {0, -3.8f}, 0, {2.8f, 1})},
      {stroke(10, {{1.65f, 0.8f}, {-0.15f, 0.4f}, {-1.55f, -2.72f}})});
}

// The mouse drops onto the top of a steep slide of spikes that runs right across the screen down
// to the cat's ledge. A line laid down its whole length is a carpet the mouse rolls down to the
// cat; a stud near the top stops a short line that would ride down like a sled, and a live wire
// over the slide kills a mouse that jumps off.
Design Carpet() {
  return design(
      {{"Tikus", {-2.2f, 2.6f}}, {"Kucing", {2.4f, -1.28f}}},
      {place("Spikes", {-0.365f, -0.23f}, -38, {5.62f, 1}), place("Wire", {1.32f, 0.35f}, -38),
       place("Block", {-1.215f, 0.81f}, -38, {0.2f, 0.2f}),
       place("Block", {2.385f, -1.83f}, 0, {0.83f, 0.3f}),
       place("DeadZone", {0, -3.8f}, 0, {2.8f, 1})},
      {stroke(18,
              {{-2.54f, 2.06f}, {-1.36f, 1.85f}, {-0.18f, 1.61f}, {1.0f, 1.38f}, {2.21f, 1.01f}})});
}

// A wall from top to bottom stands by the right edge with one window in it, the cat just behind.
// The only peg is high at the far left edge, so the slope that carries the mouse through the
// window runs from the peg right across the screen to rest on the sill; a shorter slope drops the
// mouse under the sill into the pool.
Design Window() {
  return design(
      {{"Tikus", {-2.2f, 2.6f}}, {"Kucing", {2.3f, -2.0f}}},
      {place("Block", {-2.45f, 1.4f}, 0, {0.5f, 0.3f}),
       place("Wall", {1.55f, 1.475f}, 0, {1, 1.825f}), place("Wall", {1.55f, -2.8f}, 0, {1, 0.75f}),
       place("Platform", {2.25f, -2.55f}, 0, {0.55f, 1}),
       place("DeadZone", {0, -3.8f}, 0, {2.8f, 1})},
      {stroke(27, {{-2.45f, 1.85f}, {-1.9f, 1.45f}, {1.6f, -1.72f}})});
}

// Two pegs at the left edge. The slope from the low one is short, but a live wire hangs across
// its way; only the long slope from the high peg passes over the wire.
Design HighPeg() {
  return design(
      {{"Tikus", {-1.9f, 2.6f}}, {"Kucing", {2.1f, -2.2f}}},
      {place("Block", {-2.45f, 0.55f}, 0, {0.5f, 0.5f}),
       place("Block", {-2.45f, -1.15f}, 0, {0.5f, 0.5f}), place("Wire", {-0.4f, -2.1f}, 90),
       place("Platform", {2.15f, -2.9f}, 0, {0.65f, 1}),
       place("Wall", {2.65f, -2.15f}, 0, {1, 0.3f}), place("DeadZone", {0, -3.8f}, 0, {2.8f, 1})},
      {stroke(10, {{-2.25f, 0.95f}, {1.65f, -2.62f}})});
}

// The mouse tumbles off the corner of a peg high at the left edge; the cat waits on a ledge low at
// the right edge, over a floor of spikes. The only bridge across rests on the peg and the ledge,
// edge to edge, and takes nearly the whole tank.
Design EdgeToEdge() {
  return design(
      {{"Tikus", {-1.7f, 2.9f}}, {"Kucing", {2.4f, -0.95f}}},
      {place("Block", {-2.55f, 1.2f}, 0, {0.5f, 0.5f}),
       place("Platform", {2.3f, -1.5f}, 0, {0.5f, 1}), place("Spikes", {0, -3.8f}, 0, {5.6f, 1})},
      {stroke(10, {{-2.45f, 1.75f}, {1.93f, -1.15f}})});
}

}  // namespace

std::vector<Design> TightInkDesigns() {
  return {FarPeg(), CatComesDown(), Apart(),   OverThePost(),
          Carpet(), Window(),       HighPeg(), EdgeToEdge()};
}

}  // namespace level_pack
