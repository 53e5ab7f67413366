// Levels of things that roll from the start (see design_kit.h for the world's sizes).
#include "design_kit.h"
#include "designs.h"

namespace level_pack {

using Inkworks::RotateDirection;

namespace {

// A spike ball rides a belt towards the gap the mouse must cross, and drops into it: the bridge
// must be drawn at once, before the ball lands on it and rolls down to the cat.
Design Race() {
  return design({{"Tikus", {-2.35f, 1.9f}}, {"Kucing", {2.3f, -1.05f}}},
                {place("Platform", {-1.8f, 0.6f}), place("Ramp", {-2.05f, 1.25f}, 0, {-1, 1}),
                 place("Platform", {2.1f, -1.6f}, 0, {0.7f, 1}),
                 place("Block", {-0.45f, 0.25f}, 0, {0.3f, 0.3f}),
                 place("Wall", {2.65f, -0.6f}, 0, {1, 0.6f}),
                 conveyor("Conveyor", {1.8f, 2.3f}, RotateDirection::Left, 60),
                 place("SpikeBall", {2.3f, 2.8f}), place("Spikes", {0.4f, -4.0f}, 0, {2.5f, 1})},
                {stroke(10, {{-0.62f, 0.58f}, {-0.22f, 0.54f}, {1.7f, -1.3f}})});
}

// The boulder rolls off its shelf and falls past the cat's ledge. A ramp under its fall turns
// it along the ledge, and it shoves the cat off into the mouse's corner.
Design TurnTheBoulder() {
  return design(
      {{"Kucing", {1.15f, -0.25f}}, {"Tikus", {2.2f, -3.25f}}},
      {conveyor("Conveyor", {-1.8f, 2.0f}, RotateDirection::Right, 80),
       place("Boulder", {-2.4f, 2.5f}), place("PlatformShort", {1.1f, -0.8f}, 0, {0.8f, 1}),
       place("Block", {-0.9f, 0.1f}, 0, {0.3f, 0.3f}), place("Wall", {2.65f, -2.0f}, 0, {1, 1.5f}),
       place("Platform", {1.8f, -3.8f}), place("DeadZone", {-1.2f, -4.05f}, 0, {1.6f, 1})},
      {stroke(10, {{-1.1f, 0.42f}, {-0.7f, 0.42f}, {0.77f, -0.5f}})});
}

// The belt drops the boulder down the far left edge; the mouse waits under a roof on a low ledge
// across the screen. A slope from the peg at the top left down to the ledge, most of the tank,
// rolls the boulder into the mouse and shoves it off the ledge's far end down to the cat.
Design Shove() {
  return design({{"Tikus", {1.15f, -1.35f}}, {"Kucing", {2.2f, -2.75f}}},
                {conveyor("Conveyor", {-0.8f, 2.4f}, RotateDirection::Left, 50),
                 place("Boulder", {-0.2f, 2.85f}), place("Block", {-2.65f, 1.6f}, 0, {0.2f, 0.2f}),
                 place("Wall", {-2.7f, 2.55f}, 0, {0.5f, 0.35f}),
                 place("Platform", {1.25f, -1.9f}, 0, {0.75f, 1}),
                 place("PlatformShort", {1.4f, -0.75f}, 0, {0.7f, 1}),
                 place("Platform", {2.2f, -3.3f}, 0, {0.6f, 1}),
                 place("Wall", {2.7f, -2.85f}, 0, {0.5f, 0.35f}),
                 place("DeadZone", {-1.0f, -4.05f}, 0, {1.8f, 1})},
                {stroke(10, {{-2.62f, 1.95f}, {0.65f, -1.52f}})});
}

// A belt drops a spike ball into the cat's cup before the mouse can roll down to it. A line
// across the two pegs catches the ball and holds it away from the cup; the mouse rolls in under
// it.
Design Deflect() {
  return design(
      {{"Tikus", {2.35f, -0.95f}}, {"Kucing", {0, -2.75f}}},
      {conveyor("Conveyor", {-1.6f, 0.5f}, RotateDirection::Right, 90),
       place("SpikeBall", {-1.1f, 0.95f}), place("Block", {1.0f, -0.3f}, 0, {0.3f, 0.3f}),
       place("Block", {-0.9f, -0.9f}, 0, {0.3f, 0.3f}), place("Platform", {1.8f, -1.6f}, 8),
       place("Platform", {0, -3.3f}, 0, {0.6f, 1}), place("Wall", {-0.75f, -2.85f}, 0, {1, 0.3f}),
       place("Wall", {0.75f, -2.85f}, 0, {1, 0.3f}),
       place("DeadZone", {-1.2f, -4.05f}, 0, {1.6f, 1})},
      {stroke(10, {{1.05f, 0.05f}, {-1.0f, -0.58f}})});
}

// A line over the post is a seesaw with the mouse at its low end. The boulder rides off its belt
// onto the high end, and flings the mouse up to the cat's ledge.
Design Counterweight() {
  return design({{"Tikus", {-1.2f, -1.6f}}, {"Kucing", {-2.4f, 0.55f}}},
                {conveyor("Conveyor", {-0.8f, 1.8f}, RotateDirection::Right, 50),
                 place("Boulder", {-1.4f, 2.3f}), place("Block", {0.4f, -2.6f}, 0, {0.3f, 0.3f}),
                 place("Block", {-1.4f, -3.0f}, 0, {0.3f, 0.3f}),
                 place("Wall", {-1.85f, -2.7f}, 0, {1, 0.2f}),
                 place("PlatformShort", {-2.4f, 0.0f}, 0, {0.8f, 1}),
                 place("DeadZone", {0, -4.05f}, 0, {2.6f, 1})},
                {stroke(10, {{-1.6f, -2.25f}, {1.6f, -2.25f}})});
}

// The mouse rides a belt and drops onto the slope down to the cat, but a spike ball rolls down
// the same slope first. A wall with its foot laid up the slope stops the ball, held down by the
// ball's own weight; the mouse lands on the near side of it.
Design Bulwark() {
  return design(
      {{"Tikus", {-2.3f, 1.5f}}, {"Kucing", {-1.35f, -2.2f}}},
      {conveyor("Conveyor", {-1.6f, 1.0f}, RotateDirection::Right, 60),
       place("PlatformLong", {0.2f, -2.6f}, 6), place("Wall", {-1.95f, -2.4f}, 0, {1, 0.5f}),
       place("SpikeBall", {2.0f, -1.9f}), place("DeadZone", {0.2f, -4.05f}, 0, {2.6f, 1})},
      {stroke(5, {{0.8f, -1.5f}, {0.8f, -2.28f}, {1.5f, -2.2f}})});
}

// A spike ball waits at the bottom of the pit between the mouse's high ledge and the cat's low
// nook, at opposite edges: whatever falls in rolls down onto it. The bridge is a long slope from
// corner to corner that takes nearly the whole tank, and it must be down before the mouse drops
// onto its ledge and rolls off.
Design OverThePit() {
  return design({{"Tikus", {2.05f, 2.9f}}, {"Kucing", {-2.3f, -2.15f}}},
                {place("Platform", {2.3f, 1.45f}, 6, {0.5f, 1}),
                 place("Platform", {-2.2f, -2.7f}, 0, {0.6f, 1}),
                 place("Wall", {-2.72f, -2.25f}, 0, {0.5f, 0.3f}),
                 place("Block", {-1.75f, -2.35f}, 0, {0.3f, 0.4f}),
                 place("Ramp", {-1.1f, -3.4f}, 0, {-1.2f, 1.0f}),
                 place("Ramp", {0.7f, -3.4f}, 0, {1.2f, 1.0f}), place("SpikeBall", {-0.2f, -3.1f})},
                {stroke(5, {{-1.97f, -1.09f}, {1.42f, 2.32f}})});
}

}  // namespace

std::vector<Design> RollingDesigns() {
  return {Race(), TurnTheBoulder(), Shove(), Deflect(), Counterweight(), Bulwark(), OverThePit()};
}

}  // namespace level_pack
