#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Inkworks {

// One stroke of a stored solution: the finger goes down at points[0] in `startFrame`, is at
// points[i] in frame startFrame + 1 + i, and lifts in the frame after the last point. Points
// are world coordinates, so the drawn line has exactly these points.
struct SolutionStroke {
  int startFrame = 0;
  std::vector<platform::Vector2> points;

  bool operator==(const SolutionStroke&) const = default;
};

// How a level is solved, kept beside the level file in a file of its own per level:
//   {"levelNumber": 1, "strokes": [{"startFrame": 10, "points": [[x, y], ...]}, ...]}
// Frames count from the first frame of the play scene (1).
struct LevelSolution {
  int levelNumber = 0;
  std::vector<SolutionStroke> strokes;

  bool operator==(const LevelSolution&) const = default;
};

// The resource holding a level's solution: "Json/Solution7" for level 7.
std::string SolutionResource(int levelNumber);

std::string SolutionToJson(const LevelSolution& solution);
// nullopt with the reason in `error` when the text is not a solution.
std::optional<LevelSolution> SolutionFromJson(std::string_view text, std::string* error = nullptr);
// The stored solution of a level from the game's resources; nullopt (with the reason) when
// there is none or it cannot be read.
std::optional<LevelSolution> LoadSolution(int levelNumber, std::string* error = nullptr);

}  // namespace Inkworks
