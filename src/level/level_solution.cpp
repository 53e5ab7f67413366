/*
 * Turns stored level solutions into JSON text and back, and fetches one from the game's resources.
 * LoadSolution finds and reads the file within a size limit and hands the text to
 * SolutionFromJson, which checks the document, then its strokes through readStroke. Reading is all
 * or nothing: the first problem ends it, and the caller gets nullopt instead of a partial
 * solution. The reason travels up through an optional error string, which is written only on
 * failure.
 */
#include "level/level_solution.h"

#include <climits>
#include <cmath>

#include "platform/core/bounded_file.h"
#include "platform/core/json.h"
#include "platform/storage/storage.h"

namespace Inkworks {

using platform::Json;

namespace {

// Returns false so that a check can report and give up in one statement; with a null `error` the
// message is dropped.
bool fail(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
  return false;
}

// A whole number from `low` to `high`; JSON integers are 64-bit, and get<int> would wrap.
bool readWhole(const Json& json, long long low, long long high, int& into) {
  if (!json.is_number_integer()) {
    return false;
  }
  // An unsigned value above LLONG_MAX is capped first, because converting it would wrap:
  // 18446744073709551615 would turn into -1 and pass as a level number. Capped, it fails the range
  // test.
  const long long number = json.is_number_unsigned() && json.get<unsigned long long>() > LLONG_MAX
                               ? LLONG_MAX
                               : json.get<long long>();
  if (number < low || number > high) {
    return false;
  }
  into = static_cast<int>(number);
  return true;
}

std::string coordinateLimit() {
  return std::to_string(static_cast<long long>(platform::bounds::kMaxWorldCoordinate));
}

// A world coordinate as a double, checked before it becomes a float.
bool readCoordinate(const Json& json, float& into) {
  const double number = json.get<double>();
  // Negated so that NaN, for which <= is false, is refused too. The cast has to wait for this
  // test, since converting a double outside float's range is undefined behaviour.
  if (!(std::abs(number) <= platform::bounds::kMaxWorldCoordinate)) {
    return false;
  }
  into = static_cast<float>(number);
  return true;
}

// Appends to `stroke` as it goes, so after a false return it may hold some of the points and the
// caller has to drop it.
bool readStroke(const Json& json, size_t index, SolutionStroke& stroke, std::string* error) {
  std::string where = "strokes[" + std::to_string(index) + "]";
  if (!json.is_object() || !json.contains("startFrame") ||
      !json["startFrame"].is_number_integer() || !json.contains("points") ||
      !json["points"].is_array()) {
    return fail(error, where + " needs an integer startFrame and a points array");
  }
  if (!readWhole(json["startFrame"], 1, static_cast<long long>(platform::bounds::kMaxScriptFrame),
                 stroke.startFrame)) {
    return fail(error, where + ".startFrame must be 1 or more, and at most " +
                           std::to_string(platform::bounds::kMaxScriptFrame) + ", got " +
                           json["startFrame"].dump());
  }
  const Json& points = json["points"];
  // Tested before the loop, so that an oversized array is refused without converting a single
  // point.
  if (points.size() > platform::bounds::kMaxStrokePoints) {
    return fail(error, where + " has " + std::to_string(points.size()) + " points, more than " +
                           std::to_string(platform::bounds::kMaxStrokePoints));
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const Json& point = points[i];
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      return fail(error, where + " has a point that is not [x, y]");
    }
    platform::Vector2 at;
    if (!readCoordinate(point[0], at.x) || !readCoordinate(point[1], at.y)) {
      return fail(error, where + ".points[" + std::to_string(i) + "] is " + point.dump() +
                             ", but world coordinates are from -" + coordinateLimit() + " to " +
                             coordinateLimit());
    }
    stroke.points.push_back(at);
  }
  if (stroke.points.empty()) {
    return fail(error, where + " has no points");
  }
  return true;
}

}  // namespace

std::string SolutionResource(int levelNumber) {
  return "Json/Solution" + std::to_string(levelNumber);
}

std::string SolutionToJson(const LevelSolution& solution) {
  Json strokes = Json::array();
  for (const SolutionStroke& stroke : solution.strokes) {
    Json points = Json::array();
    for (platform::Vector2 point : stroke.points) {
      // A float widens to double without loss, so the number read back narrows to the same float.
      points.push_back({point.x, point.y});
    }
    strokes.push_back({{"startFrame", stroke.startFrame}, {"points", std::move(points)}});
  }
  Json json = {{"levelNumber", solution.levelNumber}, {"strokes", std::move(strokes)}};
  return json.dump() + "\n";
}

std::optional<LevelSolution> SolutionFromJson(std::string_view text, std::string* error) {
  std::string problem;
  const std::optional<Json> parsed = platform::parseJson(text, &problem);
  if (!parsed || !parsed->is_object()) {
    fail(error, parsed ? "not a JSON object" : "not a JSON object (" + problem + ")");
    return std::nullopt;
  }
  const Json& json = *parsed;
  LevelSolution solution;
  // Each member is tested with contains before it is looked up, so a missing one ends the chain
  // and gets the same message as one of the wrong type. An empty strokes array is accepted and
  // gives a solution without strokes.
  if (!json.contains("levelNumber") ||
      !readWhole(json["levelNumber"], INT_MIN, INT_MAX, solution.levelNumber) ||
      !json.contains("strokes") || !json["strokes"].is_array()) {
    fail(error, "needs a 32-bit integer levelNumber and a strokes array");
    return std::nullopt;
  }
  for (size_t i = 0; i < json["strokes"].size(); ++i) {
    SolutionStroke stroke;
    if (!readStroke(json["strokes"][i], i, stroke, error)) {
      return std::nullopt;
    }
    solution.strokes.push_back(std::move(stroke));
  }
  return solution;
}

std::optional<LevelSolution> LoadSolution(int levelNumber, std::string* error) {
  std::string resource = SolutionResource(levelNumber);
  const platform::Resources& resources = platform::Storage::current().resources();
  auto file = resources.findFile(resource, platform::Resources::kTextExtensions);
  if (!file) {
    fail(error,
         "level " + std::to_string(levelNumber) + " has no stored solution (" + resource + ")");
    return std::nullopt;
  }
  std::string unreadable;
  auto text = platform::readBoundedFile(*file, platform::bounds::kMaxFileBytes, &unreadable);
  if (!text) {
    fail(error, "the stored solution of level " + std::to_string(levelNumber) + ": " + unreadable);
    return std::nullopt;
  }
  // Kept apart from `error` so that the resource name can be put in front of the reason.
  std::string problem;
  auto solution = SolutionFromJson(*text, &problem);
  if (!solution) {
    fail(error, resource + ": " + problem);
  } else if (solution->levelNumber != levelNumber) {
    // The number inside the file has to agree with its name: Json/Solution7 holding levelNumber 8
    // is not returned for level 7.
    fail(error, resource + " is the solution of level " + std::to_string(solution->levelNumber));
    return std::nullopt;
  }
  return solution;
}

}  // namespace Inkworks
