#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace Inkworks {

// Which way a conveyor turns. Written to the level file as its number.
enum class RotateDirection { Right = 0, Left = 1 };

// Where the level's hint picture is placed. A new record's hint sits at the origin, unrotated,
// at unit scale.
struct HintData {
  platform::Vector2 position;
  platform::Quaternion rotation;
  platform::Vector2 scale{1, 1};

  bool operator==(const HintData&) const = default;
};

// One placed obstacle; `id` is the entity name of the template to place.
struct ObstacleData {
  std::string id;
  platform::Vector2 position;
  platform::Quaternion rotation;
  platform::Vector2 scale{1, 1};
  RotateDirection rotateDirection = RotateDirection::Right;  // conveyors only
  float rotatingSpeed = 0;                                   // conveyors only

  bool operator==(const ObstacleData&) const = default;
};

// One level of the level file. Entry i of ballsPosition belongs to entry i of ballsName.
struct LevelData {
  int levelNumber = 0;
  HintData hintData;
  std::vector<ObstacleData> listObstacleData;
  std::vector<std::string> ballsName;
  std::vector<platform::Vector2> ballsPosition;

  bool operator==(const LevelData&) const = default;
};

}  // namespace Inkworks
