#include "level/level_json.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Inkworks {
namespace {

using platform::Json;

std::string joinPath(const std::string& outer, const std::string& inner) {
  if (inner.empty()) {
    return outer;
  }
  return inner.front() == '[' ? outer + inner : outer + "." + inner;
}

LevelFormatError within(const LevelFormatError& error, const std::string& outer) {
  return LevelFormatError(error.problem(), joinPath(outer, error.path()));
}

LevelFormatError unexpected(std::string_view wanted, const Json& value) {
  return LevelFormatError("expected " + std::string(wanted) + ", got " + value.type_name());
}

void requireObject(const Json& value) {
  if (!value.is_object()) {
    throw unexpected("an object", value);
  }
}

// Every reader leaves its target as it is for a key that is missing, so a record's defaults
// stand in for absent keys, down to a single vector component.
void read(const Json& value, int& into) {
  if (!value.is_number()) {
    throw unexpected("a number", value);
  }
  // A double holds every 32-bit int exactly, so 1, 1.0 and 1e0 all land here as 1.
  const double number = value.get<double>();
  if (number != std::trunc(number) || number < INT_MIN || number > INT_MAX) {
    throw LevelFormatError("expected a 32-bit whole number, got " + value.dump());
  }
  into = static_cast<int>(number);
}

// What a float field may hold: a size up to `limit`, and 0 too unless `nonZero`. Checked on the
// double as read, since a value beyond float range would already be infinity as a float.
struct Bound {
  std::string_view what;
  double limit;
  bool nonZero = false;
};

constexpr Bound kCoordinate{"a coordinate", platform::bounds::kMaxWorldCoordinate};
constexpr Bound kScale{"a nonzero scale", platform::bounds::kMaxScale, true};
constexpr Bound kQuaternionPart{"a unit quaternion component",
                                platform::bounds::kMaxQuaternionComponent};
constexpr Bound kTurnSpeed{"a speed in degrees per second", platform::bounds::kMaxTurnSpeed};

std::string shortest(double value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

void read(const Json& value, float& into, Bound bound) {
  if (!value.is_number()) {
    throw unexpected("a number", value);
  }
  const double number = value.get<double>();
  if (!(std::abs(number) <= bound.limit) || (bound.nonZero && number == 0)) {
    throw LevelFormatError("expected " + std::string(bound.what) + " from " +
                           shortest(-bound.limit) + " to " + shortest(bound.limit) + ", got " +
                           value.dump());
  }
  into = static_cast<float>(number);
}
// Every float field has a bound: without this the generic reader below would take it.
void read(const Json& value, float& into) = delete;

void read(const Json& value, std::string& into) {
  if (!value.is_string()) {
    throw unexpected("a string", value);
  }
  into = value.get<std::string>();
}

template <class Field, class... Bounds>
void readKey(const Json& object, const char* key, Field& field, Bounds... bounds);

void read(const Json& value, platform::Vector2& into, Bound bound) {
  requireObject(value);
  readKey(value, "x", into.x, bound);
  readKey(value, "y", into.y, bound);
}

void read(const Json& value, platform::Quaternion& into) {
  requireObject(value);
  readKey(value, "x", into.x, kQuaternionPart);
  readKey(value, "y", into.y, kQuaternionPart);
  readKey(value, "z", into.z, kQuaternionPart);
  readKey(value, "w", into.w, kQuaternionPart);
}

template <class Record>
void read(const Json& value, Record& into) {
  from_json(value, into);
}

template <class Item, class... Bounds>
void read(const Json& value, std::vector<Item>& into, Bounds... bounds) {
  if (!value.is_array()) {
    throw unexpected("an array", value);
  }
  if (value.size() > platform::bounds::kMaxLevelListItems) {
    throw LevelFormatError("expected at most " +
                           std::to_string(platform::bounds::kMaxLevelListItems) + " items, got " +
                           std::to_string(value.size()));
  }
  into.clear();
  for (size_t index = 0; index < value.size(); ++index) {
    Item item{};
    try {
      read(value[index], item, bounds...);
    } catch (const LevelFormatError& error) {
      throw within(error, "[" + std::to_string(index) + "]");
    }
    into.push_back(std::move(item));
  }
}

template <class Field, class... Bounds>
void readKey(const Json& object, const char* key, Field& field, Bounds... bounds) {
  const auto found = object.find(key);
  if (found == object.end()) {
    return;
  }
  try {
    read(*found, field, bounds...);
  } catch (const LevelFormatError& error) {
    throw within(error, key);
  }
}

// The shortest text that reads back as the same float, so 0.1f is written 0.1 rather than
// as its exact double 0.10000000149011612.
Json number(float value) {
  if (!std::isfinite(value)) {
    return nullptr;  // JSON has no such number; reading it back reports the field
  }
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

Json vector2(platform::Vector2 vector) {
  Json json = Json::object();
  json["x"] = number(vector.x);
  json["y"] = number(vector.y);
  return json;
}

Json quaternion(const platform::Quaternion& rotation) {
  Json json = Json::object();
  json["x"] = number(rotation.x);
  json["y"] = number(rotation.y);
  json["z"] = number(rotation.z);
  json["w"] = number(rotation.w);
  return json;
}

}  // namespace

LevelFormatError::LevelFormatError(std::string problem, std::string path)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      problem_(std::move(problem)),
      path_(std::move(path)) {}

void to_json(Json& json, RotateDirection direction) {
  json = static_cast<int>(direction);
}

void from_json(const Json& json, RotateDirection& direction) {
  int number = 0;
  read(json, number);
  if (number != static_cast<int>(RotateDirection::Right) &&
      number != static_cast<int>(RotateDirection::Left)) {
    throw LevelFormatError("expected 0 (Right) or 1 (Left), got " + json.dump());
  }
  direction = static_cast<RotateDirection>(number);
}

void to_json(Json& json, const HintData& hint) {
  json = Json::object();
  json["position"] = vector2(hint.position);
  json["rotation"] = quaternion(hint.rotation);
  json["scale"] = vector2(hint.scale);
}

void from_json(const Json& json, HintData& hint) {
  requireObject(json);
  hint = HintData{};
  readKey(json, "position", hint.position, kCoordinate);
  readKey(json, "rotation", hint.rotation);
  readKey(json, "scale", hint.scale, kScale);
}

void to_json(Json& json, const ObstacleData& obstacle) {
  json = Json::object();
  json["id"] = obstacle.id;
  json["position"] = vector2(obstacle.position);
  json["rotation"] = quaternion(obstacle.rotation);
  json["scale"] = vector2(obstacle.scale);
  json["rotateDirection"] = obstacle.rotateDirection;
  json["rotatingSpeed"] = number(obstacle.rotatingSpeed);
}

void from_json(const Json& json, ObstacleData& obstacle) {
  requireObject(json);
  obstacle = ObstacleData{};
  readKey(json, "id", obstacle.id);
  readKey(json, "position", obstacle.position, kCoordinate);
  readKey(json, "rotation", obstacle.rotation);
  readKey(json, "scale", obstacle.scale, kScale);
  readKey(json, "rotateDirection", obstacle.rotateDirection);
  readKey(json, "rotatingSpeed", obstacle.rotatingSpeed, kTurnSpeed);
}

void to_json(Json& json, const LevelData& level) {
  json = Json::object();
  json["levelNumber"] = level.levelNumber;
  json["hintData"] = level.hintData;
  json["listObstacleData"] = level.listObstacleData;
  json["ballsName"] = level.ballsName;
  Json positions = Json::array();
  for (platform::Vector2 position : level.ballsPosition) {
    positions.push_back(vector2(position));
  }
  json["ballsPosition"] = std::move(positions);
}

void from_json(const Json& json, LevelData& level) {
  requireObject(json);
  level = LevelData{};
  readKey(json, "levelNumber", level.levelNumber);
  readKey(json, "hintData", level.hintData);
  readKey(json, "listObstacleData", level.listObstacleData);
  readKey(json, "ballsName", level.ballsName);
  readKey(json, "ballsPosition", level.ballsPosition, kCoordinate);
  // Placing reads ballsPosition[i] for every name, so a shorter list must not get through.
  if (level.ballsName.size() != level.ballsPosition.size()) {
    throw LevelFormatError("ballsName and ballsPosition differ in length (" +
                           std::to_string(level.ballsName.size()) + " and " +
                           std::to_string(level.ballsPosition.size()) + ")");
  }
}

std::string ToJsonLine(const LevelData& level) {
  // Names come from the scene; a stray byte must not make writing throw.
  return Json(level).dump(-1, ' ', false, Json::error_handler_t::replace);
}

LevelData FromJsonLine(std::string_view line) {
  std::string problem;
  const std::optional<Json> json = platform::parseJson(line, &problem);
  if (!json) {
    throw LevelFormatError("not JSON: " + problem);
  }
  try {
    return json->get<LevelData>();
  } catch (const Json::exception& error) {
    // Our readers check every type first; this is a last guard, not a path we expect.
    throw LevelFormatError(error.what());
  }
}

}  // namespace Inkworks
