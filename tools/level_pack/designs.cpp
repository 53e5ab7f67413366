// The shipped levels. The world view is x -2.8 to 2.8 and y -5 to 5; the top bar covers the
// strip above y 4. Characters are 0.8 across. Obstacle sizes: Platform 2 x 0.3, PlatformShort
// 1 x 0.3, PlatformLong 4 x 0.3, Wall 0.3 x 2, Block 1 x 1, Ramp 1.5 x 1, DeadZone 2 x 0.5,
// Spikes 1 x 0.4, Crate 0.6 x 0.6.
#include "designs.h"

#include <cmath>
#include <string>

namespace level_pack {

using Inkworks::LevelData;
using Inkworks::ObstacleData;
using Inkworks::SolutionStroke;
using platform::Vector2;

namespace {

// The finger moves this far per frame along a stroke: a brisk, even drawing speed.
constexpr float kStrokeStep = 0.1f;

ObstacleData place(std::string id, Vector2 position, float degrees = 0, Vector2 scale = {1, 1}) {
  ObstacleData obstacle;
  obstacle.id = std::move(id);
  obstacle.position = position;
  obstacle.rotation = platform::Quaternion::fromAngleZ(degrees);
  obstacle.scale = scale;
  return obstacle;
}

// A stroke through the waypoints, one point every kStrokeStep along the way.
SolutionStroke stroke(int startFrame, std::vector<Vector2> waypoints) {
  SolutionStroke drawn{startFrame, {waypoints.front()}};
  for (size_t i = 1; i < waypoints.size(); ++i) {
    Vector2 from = waypoints[i - 1];
    Vector2 to = waypoints[i];
    float length = Vector2::distance(from, to);
    int steps = std::max(1, static_cast<int>(std::ceil(length / kStrokeStep)));
    for (int s = 1; s <= steps; ++s) {
      float t = static_cast<float>(s) / static_cast<float>(steps);
      drawn.points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
  }
  return drawn;
}

Design design(int number, std::vector<std::pair<std::string, Vector2>> characters,
              std::vector<ObstacleData> obstacles, std::vector<SolutionStroke> strokes) {
  Design made;
  made.level.levelNumber = number;
  for (auto& [name, position] : characters) {
    made.level.ballsName.push_back(name);
    made.level.ballsPosition.push_back(position);
  }
  made.level.listObstacleData = std::move(obstacles);
  made.solution = {number, std::move(strokes)};
  return made;
}

// 1. The mouse rolls down a ramp towards a gap; one line bridges it to the cat.
Design Bridge() {
  return design(1, {{"Tikus", {-2.45f, 1.5f}}, {"Kucing", {1.8f, 0.42f}}},
                {place("Platform", {-1.8f, -0.15f}), place("Ramp", {-2.05f, 0.5f}, 0, {-1, 1}),
                 place("Platform", {1.8f, -0.15f}), place("Wall", {2.55f, 1})},
                {stroke(10, {{-1.15f, 0.12f}, {1.15f, 0.12f}})});
}

// 2. The mouse drops into the void; a sloping floor from the cat's ledge to a peg catches it
// and rolls it down to the cat.
Design Catch() {
  return design(2, {{"Kucing", {-1.9f, -0.93f}}, {"Tikus", {0.8f, 2}}},
                {place("Platform", {-1.6f, -1.5f}), place("Block", {1.6f, -0.7f}, 0, {0.4f, 0.4f}),
                 place("Wall", {-2.65f, -0.5f})},
                {stroke(10, {{-1.0f, -1.24f}, {1.75f, -0.28f}})});
}

// 3. A pit of spikes between the mouse and the cat; a bridge over it lets the mouse pass.
Design SpikePit() {
  return design(3, {{"Tikus", {-2.45f, -0.4f}}, {"Kucing", {2.2f, -1.43f}}},
                {place("Platform", {-1.8f, -2}), place("Ramp", {-2.05f, -1.35f}, 0, {-1, 1}),
                 place("Spikes", {0.2f, -3.2f}, 0, {1.6f, 1}), place("PlatformShort", {2.3f, -2}),
                 place("Wall", {2.7f, -0.85f})},
                {stroke(10, {{-1.15f, -1.73f}, {2.0f, -1.73f}})});
}

// 4. A wider gap over a deadly pool, the other way round.
Design Pool() {
  return design(4, {{"Tikus", {2.45f, 1.5f}}, {"Kucing", {-1.9f, 0.42f}}},
                {place("Platform", {1.8f, -0.15f}), place("Ramp", {2.05f, 0.5f}),
                 place("Platform", {-1.8f, -0.15f}), place("Wall", {-2.55f, 1}),
                 place("DeadZone", {0, -2.6f}, 0, {1.4f, 1})},
                {stroke(10, {{1.2f, 0.12f}, {-1.2f, 0.12f}})});
}

// 5. The mouse drops from high up towards a deadly pool; a long slope catches it and rolls it
// back across to the cat.
Design HighCatch() {
  return design(5, {{"Kucing", {1.9f, -1.93f}}, {"Tikus", {-0.9f, 2.5f}}},
                {place("Platform", {1.6f, -2.5f}), place("Block", {-1.6f, -1.5f}, 0, {0.4f, 0.4f}),
                 place("Wall", {2.65f, -1.5f}), place("DeadZone", {-0.6f, -4.2f}, 0, {1.5f, 1})},
                {stroke(10, {{1.0f, -2.24f}, {-1.75f, -1.08f}})});
}

// 6. The mouse falls onto a bed of spikes; a slope from the post over them rolls it down to
// the cat.
Design SpikeRamp() {
  return design(6, {{"Tikus", {-0.4f, 0.5f}}, {"Kucing", {1.9f, -2.44f}}},
                {place("PlatformLong", {0.5f, -3}), place("Spikes", {-0.3f, -2.65f}, 0, {1.6f, 1}),
                 place("Block", {-1.3f, -2.5f}, 0, {0.4f, 0.7f}), place("Wall", {2.65f, -2})},
                {stroke(10, {{-1.4f, -2.04f}, {0.55f, -2.33f}, {1.25f, -2.74f}})});
}

}  // namespace

std::vector<Design> Designs() {
  return {Bridge(), Catch(), SpikePit(), Pool(), HighCatch(), SpikeRamp()};
}

}  // namespace level_pack
