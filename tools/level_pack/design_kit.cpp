/*
 * Turns the short notation of the level designs into level data and stored strokes. Obstacles and
 * strokes are built separately, then gathered with the characters into one Design. Nothing is
 * checked against the world's bounds or the known templates.
 */
#include "design_kit.h"

#include <cmath>
#include <string>

namespace level_pack {

using Inkworks::ObstacleData;
using Inkworks::SolutionStroke;
using platform::Vector2;

namespace {

// The finger moves this far per frame along a stroke: a brisk, even drawing speed.
constexpr float kStrokeStep = 0.1f;

}  // namespace

ObstacleData place(std::string id, Vector2 position, float degrees, Vector2 scale) {
  ObstacleData obstacle;
  obstacle.id = std::move(id);
  obstacle.position = position;
  obstacle.rotation = platform::Quaternion::fromAngleZ(degrees);
  obstacle.scale = scale;
  return obstacle;
}

// Keeps the default scale of place, so a belt has its template's size.
ObstacleData conveyor(std::string id, Vector2 position, Inkworks::RotateDirection direction,
                      float speed, float degrees) {
  ObstacleData belt = place(std::move(id), position, degrees);
  belt.rotateDirection = direction;
  belt.rotatingSpeed = speed;
  return belt;
}

// Needs at least one waypoint, as the first is read unconditionally; a single one gives a stroke
// of one point.
SolutionStroke stroke(int startFrame, std::vector<Vector2> waypoints) {
  SolutionStroke drawn{startFrame, {waypoints.front()}};
  for (size_t i = 1; i < waypoints.size(); ++i) {
    Vector2 from = waypoints[i - 1];
    Vector2 to = waypoints[i];
    float length = Vector2::distance(from, to);
    // Rounding up keeps each step within kStrokeStep: 1.8 units from {-1.15, 0.12} to {0.65, 0.02}
    // become 19 steps of about 0.095. Two equal waypoints still give one step, which repeats the
    // point.
    int steps = std::max(1, static_cast<int>(std::ceil(length / kStrokeStep)));
    // Starts at 1 because the previous waypoint is already in the list.
    for (int s = 1; s <= steps; ++s) {
      float t = static_cast<float>(s) / static_cast<float>(steps);
      drawn.points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
  }
  return drawn;
}

Design design(const std::vector<std::pair<std::string, Vector2>>& characters,
              std::vector<ObstacleData> obstacles, std::vector<SolutionStroke> strokes) {
  Design made;
  // Both lists grow together, so one index means the same character in each.
  for (auto& [name, position] : characters) {
    made.level.ballsName.push_back(name);
    made.level.ballsPosition.push_back(position);
  }
  made.level.listObstacleData = std::move(obstacles);
  made.solution.strokes = std::move(strokes);
  return made;
}

}  // namespace level_pack
