#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "level/level_data.h"
#include "platform/core/json.h"

// How level records map to JSON, as the level file stores them.
//
// Writing gives every key, in the order the record declares its fields; a 2D vector is
// {"x","y"}, a quaternion {"x","y","z","w"}, RotateDirection its number.
// Reading:
// - a key that is missing leaves its field at the default of a new record;
// - a key the record does not know is ignored;
// - any JSON number form is accepted (1, 1.0 and 1e0 all read as the int 1), but an int field
//   refuses fractions and values outside 32 bits, and rotateDirection anything but 0 and 1;
// - a float field must lie within its bound (platform/core/input_bounds.h): positions within
//   kMaxWorldCoordinate, scales nonzero and within kMaxScale, quaternion components within
//   kMaxQuaternionComponent, rotatingSpeed within kMaxTurnSpeed;
// - ballsName and ballsPosition must have the same length;
// - text nested deeper than kMaxJsonDepth, or that the JSON library refuses in any way (a
//   number beyond a double, such as 1e400), is not JSON;
// - anything else that does not fit throws LevelFormatError, and nothing else is thrown.

namespace Inkworks {

// A level record that cannot be decoded. `path` names the field that is wrong, for example
// "listObstacleData[1].position.x"; it is empty when the whole text or object is wrong.
class LevelFormatError : public std::runtime_error {
 public:
  explicit LevelFormatError(std::string problem, std::string path = {});

  const std::string& problem() const { return problem_; }
  const std::string& path() const { return path_; }

 private:
  std::string problem_;
  std::string path_;
};

void to_json(platform::Json& json, RotateDirection direction);
void from_json(const platform::Json& json, RotateDirection& direction);
void to_json(platform::Json& json, const HintData& hint);
void from_json(const platform::Json& json, HintData& hint);
void to_json(platform::Json& json, const ObstacleData& obstacle);
void from_json(const platform::Json& json, ObstacleData& obstacle);
void to_json(platform::Json& json, const LevelData& level);
void from_json(const platform::Json& json, LevelData& level);

// One record as one line of JSON, with no indentation: the form of a level file piece.
std::string ToJsonLine(const LevelData& level);
// The reverse. White space around the object (such as a leading line feed) is allowed.
LevelData FromJsonLine(std::string_view line);

}  // namespace Inkworks
