#include "level/level_solution.h"

#include "platform/core/json.h"
#include "platform/storage/storage.h"

namespace Inkworks {

using platform::Json;

namespace {

bool fail(std::string* error, std::string message) {
  if (error != nullptr) {
    *error = std::move(message);
  }
  return false;
}

bool readStroke(const Json& json, size_t index, SolutionStroke& stroke, std::string* error) {
  std::string where = "strokes[" + std::to_string(index) + "]";
  if (!json.is_object() || !json.contains("startFrame") ||
      !json["startFrame"].is_number_integer() || !json.contains("points") ||
      !json["points"].is_array()) {
    return fail(error, where + " needs an integer startFrame and a points array");
  }
  stroke.startFrame = json["startFrame"].get<int>();
  if (stroke.startFrame < 1) {
    return fail(error, where + ".startFrame must be 1 or more");
  }
  for (const Json& point : json["points"]) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      return fail(error, where + " has a point that is not [x, y]");
    }
    stroke.points.push_back({point[0].get<float>(), point[1].get<float>()});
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
      points.push_back({point.x, point.y});
    }
    strokes.push_back({{"startFrame", stroke.startFrame}, {"points", std::move(points)}});
  }
  Json json = {{"levelNumber", solution.levelNumber}, {"strokes", std::move(strokes)}};
  return json.dump() + "\n";
}

std::optional<LevelSolution> SolutionFromJson(std::string_view text, std::string* error) {
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    fail(error, "not a JSON object");
    return std::nullopt;
  }
  if (!json.contains("levelNumber") || !json["levelNumber"].is_number_integer() ||
      !json.contains("strokes") || !json["strokes"].is_array()) {
    fail(error, "needs an integer levelNumber and a strokes array");
    return std::nullopt;
  }
  LevelSolution solution;
  solution.levelNumber = json["levelNumber"].get<int>();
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
  auto text = platform::Storage::current().resources().loadText(resource);
  if (!text) {
    fail(error,
         "level " + std::to_string(levelNumber) + " has no stored solution (" + resource + ")");
    return std::nullopt;
  }
  std::string problem;
  auto solution = SolutionFromJson(*text, &problem);
  if (!solution) {
    fail(error, resource + ": " + problem);
  } else if (solution->levelNumber != levelNumber) {
    fail(error, resource + " is the solution of level " + std::to_string(solution->levelNumber));
    return std::nullopt;
  }
  return solution;
}

}  // namespace Inkworks
