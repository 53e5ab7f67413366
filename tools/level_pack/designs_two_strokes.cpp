// Levels of two strokes, or a stroke that moves something (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

using Inkworks::RotateDirection;

namespace {

// Two gaps in a row, across the whole screen: a long slope down, then a climb to the cat's ledge
// under a low roof, which keeps out a mouse flung from high up. A tall crate hangs in the second
// gap, so no bridge can be drawn there yet: the first bridge lets the crate drop away, and the
// second must be drawn before the mouse arrives. The two take nearly the whole tank.
Design CrateInTheWay() {
  return design(
      {{"Tikus", {-2.45f, 2.3f}}, {"Kucing", {2.45f, 0.4f}}},
      {place("Ramp", {-2.55f, 1.7f}, 0, {-0.35f, 0.5f}),
       place("Platform", {-2.54f, 1.3f}, 0, {0.26f, 1}),
       place("PlatformShort", {0.0f, -0.62f}, 0, {0.6f, 1}),
       place("Crate", {1.2f, 0.0f}, 0, {1, 1.6f}),
       place("Platform", {2.35f, -0.15f}, 0, {0.45f, 1}),
       place("PlatformShort", {2.2f, 1.25f}, 0, {1.2f, 1}),
       place("Spikes", {-1.1f, -2.2f}, 0, {1.4f, 1}), place("DeadZone", {0, -3.7f}, 0, {2.8f, 1})},
      {stroke(10, {{-2.38f, 1.7f}, {-0.15f, -0.32f}}),
       stroke(75, {{2.0f, 0.1f}, {0.15f, -0.32f}})});
}

// The mouse sits still on a ledge under a low roof, where no line can fall onto it. A line laid
// on the belt behind it is carried along and shoves it off the ledge, down to the cat.
Design Bulldozer() {
  return design(
      {{"Tikus", {-0.1f, 0.56f}}, {"Kucing", {2.1f, -2.44f}}},
      {conveyor("Conveyor", {-1.6f, 0.0f}, RotateDirection::Right, 120),
       place("PlatformShort", {0.1f, 0.0f}), place("PlatformLong", {-0.8f, 1.35f}),
       place("Ramp", {1.3f, -2.5f}, 0, {-1, 1}), place("Platform", {2.2f, -3.15f}, 0, {0.6f, 1}),
       place("Wall", {2.65f, -2.0f}, 0, {1, 0.6f}), place("Spikes", {-1.2f, -3.6f}, 0, {2.4f, 1})},
      {stroke(10, {{-2.3f, 0.3f}, {-1.2f, 0.3f}})});
}

// A switchback: the mouse crosses a gap going right, drops through a hole by the right edge onto
// a ledge that rolls it back left, and crosses a second gap to the cat. A wire under the first gap
// and the ledge between the gaps keep one stroke from doing both.
Design Switchback() {
  return design(
      {{"Tikus", {-2.4f, 2.75f}}, {"Kucing", {-2.2f, -0.84f}}},
      {place("Ramp", {-2.05f, 2.2f}, 0, {-1, 0.7f}), place("Platform", {-1.8f, 1.7f}),
       place("PlatformShort", {1.3f, 1.65f}, -8, {0.7f, 1}),
       place("Wall", {2.72f, 1.2f}, 0, {0.5f, 1}), place("Wire", {0.1f, 0.9f}, 0, {0.9f, 1}),
       place("Platform", {1.6f, -0.3f}, 12), place("Platform", {-2.1f, -1.4f}, 0, {0.7f, 1}),
       place("DeadZone", {0, -3.7f}, 0, {2.8f, 1})},
      {stroke(10, {{-1.1f, 1.92f}, {1.3f, 1.92f}}),
       stroke(60, {{1.2f, -0.15f}, {0.6f, -0.27f}, {-1.5f, -1.18f}})});
}

// A line laid over the peg is a seesaw. The mouse drops on its low end; the heavy crate drops on
// the high end and flings the mouse up beside the cat's shelf.
Design Seesaw() {
  return design({{"Tikus", {-2.1f, -2.0f}}, {"Kucing", {-0.95f, -0.59f}}},
                {place("Platform", {-1.5f, -3.0f}, 0, {1.15f, 1}),
                 place("Wall", {-2.65f, -2.2f}, 0, {1, 0.6f}),
                 place("Block", {-1.4f, -2.65f}, 0, {0.2f, 0.4f}),
                 place("Crate", {0.35f, 0.5f}, 0, {1.5f, 1.5f}),
                 place("PlatformShort", {-0.95f, -1.15f}, 0, {0.6f, 1}),
                 place("Spikes", {1.5f, -3.6f}, 0, {2.4f, 1}),
                 place("DeadZone", {0, -3.9f}, 0, {2.8f, 0.4f})},
                {stroke(10, {{-2.4f, -2.78f}, {0.55f, -1.5f}})});
}

// A live wire cuts the mouse's ledge, and the only button lies in the deep cup at the far bottom
// corner. The cat hangs over the pool at the other edge: a slope from the peg under it, across the
// whole screen, rolls the cat into the cup, over the button, before the mouse reaches the wire.
Design CatOnTheButton() {
  return design({{"Tikus", {-1.95f, 2.6f}}, {"Kucing", {-2.3f, 1.05f}}},
                {place("Ramp", {-1.45f, 2.0f}, 0, {-1, 0.3f}),
                 place("PlatformLong", {-0.35f, 1.7f}, 0, {0.9f, 1}),
                 place("Wire", {1.35f, 2.35f}, 90, {0.5f, 1}),
                 place("Block", {-2.65f, 0.25f}, 0, {0.2f, 0.4f}),
                 place("Wall", {1.45f, -3.1f}, 0, {1, 0.35f}),
                 place("Platform", {1.95f, -3.6f}, 0, {0.55f, 1}),
                 place("WireButton", {1.95f, -3.39f}), place("Wall", {2.65f, -0.55f}, 0, {1, 3.0f}),
                 place("DeadZone", {-0.7f, -3.7f}, 0, {2.05f, 1})},
                {});
}

// A chain: the line turns the falling crate into a slide, the crate shoves the cat off its ledge,
// and the cat drops into the mouse's cup.
Design CrateShove() {
  return design(
      {{"Tikus", {2.2f, -1.94f}}, {"Kucing", {1.05f, 0.56f}}},
      {place("Crate", {-1.4f, 2.85f}), place("Block", {-1.9f, 2.05f}, 0, {0.2f, 0.4f}),
       place("PlatformShort", {1.0f, 0.0f}), place("Wall", {1.35f, -1.8f}, 0, {1, 0.55f}),
       place("Platform", {2.0f, -2.5f}, 0, {0.8f, 1}), place("Wall", {2.65f, -0.8f}, 0, {1, 1.0f}),
       place("Spikes", {-0.4f, -3.6f}, 0, {3.0f, 1})},
      {stroke(10, {{-2.0f, 2.55f}, {0.7f, 0.22f}})});
}

}  // namespace

std::vector<Design> TwoStrokeDesigns() {
  // Ordered by how rarely a random stroke wins, the hardest last.
  return {CrateShove(), Bulldozer(), Seesaw(), CatOnTheButton(), CrateInTheWay(), Switchback()};
}

}  // namespace level_pack
