#include "level_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "level/level_file.h"
#include "level/level_json.h"

namespace level_solver {

namespace {

struct Kind {
  const char* name;
  bool (*uses)(const Inkworks::ObstacleData&);
};

bool isId(const Inkworks::ObstacleData& o, std::initializer_list<const char*> ids) {
  for (const char* id : ids) {
    if (o.id == id) {
      return true;
    }
  }
  return false;
}

bool isBelt(const Inkworks::ObstacleData& o) {
  return isId(o, {"Conveyor", "ConveyorLong"});
}

const std::array kKinds = {
    Kind{"ledge",
         [](auto& o) {
           return isId(o, {"Platform", "PlatformShort", "PlatformLong"});
         }},
    Kind{"wall", [](auto& o) { return isId(o, {"Wall"}); }},
    Kind{"block", [](auto& o) { return isId(o, {"Block"}); }},
    Kind{"ramp", [](auto& o) { return isId(o, {"Ramp"}); }},
    Kind{"pool", [](auto& o) { return isId(o, {"DeadZone"}); }},
    Kind{"spikes", [](auto& o) { return isId(o, {"Spikes"}); }},
    Kind{"crate", [](auto& o) { return isId(o, {"Crate"}); }},
    Kind{
        "belt right",
        [](auto& o) { return isBelt(o) && o.rotateDirection == Inkworks::RotateDirection::Right; }},
    Kind{"belt left",
         [](auto& o) { return isBelt(o) && o.rotateDirection == Inkworks::RotateDirection::Left; }},
    Kind{"wire", [](auto& o) { return isId(o, {"Wire"}); }},
    Kind{"button", [](auto& o) { return isId(o, {"WireButton"}); }},
    Kind{"boulder", [](auto& o) { return isId(o, {"Boulder"}); }},
    Kind{"spike ball", [](auto& o) { return isId(o, {"SpikeBall"}); }},
};

// Levels come in packs of six.
constexpr size_t kPackSize = 6;

std::string percent(double share) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f %%", share * 100);
  return text;
}

}  // namespace

std::vector<Inkworks::LevelData> ReadLevels(const std::filesystem::path& assets) {
  std::ifstream file(assets / "Json" / "LevelsData.json", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string whole = text.str();
  std::vector<Inkworks::LevelData> levels;
  for (std::string_view piece : Inkworks::SplitLevelFile(whole)) {
    // A broken piece ends the file, as it ends the game's lookups.
    try {
      levels.push_back(Inkworks::FromJsonLine(piece));
    } catch (const std::exception&) {
      break;
    }
  }
  return levels;
}

std::vector<std::string> ObstacleKinds(const Inkworks::LevelData& level) {
  std::vector<std::string> kinds;
  for (const Kind& kind : kKinds) {
    for (const Inkworks::ObstacleData& obstacle : level.listObstacleData) {
      if (kind.uses(obstacle)) {
        kinds.emplace_back(kind.name);
        break;
      }
    }
  }
  return kinds;
}

std::string LevelTable(const std::vector<LevelRow>& rows) {
  std::string table =
      "# The levels\n\n"
      "Written by the level solver (`ninja levels_table`); do not edit by hand. Difficulty is the "
      "share of random strokes that win (small is hard); ink is what the best solution the "
      "solver found leaves in a fresh tank.\n\n"
      "| level | pack | wins of random strokes | strokes | ink left | obstacles |\n"
      "|---:|---:|---:|---:|---:|---|\n";
  for (const LevelRow& row : rows) {
    std::string kinds;
    for (const std::string& kind : row.kinds) {
      kinds += (kinds.empty() ? "" : ", ") + kind;
    }
    const SearchResult& r = row.result;
    std::string inkLeft =
        r.solved ? percent(1 - r.bestOutcome.inkUsed / row.inkCapacity) : std::string("unsolved");
    table += "| " + std::to_string(row.level) + " | " + std::to_string((row.level + 5) / 6) +
             " | " + percent(r.winShare()) + " | " +
             (r.solved ? std::to_string(r.best.strokes.size()) : std::string("-")) + " | " +
             inkLeft + " | " + kinds + " |\n";
  }

  // The curve at a glance: each pack's median difficulty, and how often each idea comes back.
  table +=
      "\n| pack | median wins of random strokes | levels under 20 % ink left | two strokes |\n"
      "|---:|---:|---:|---:|\n";
  for (size_t first = 0; first < rows.size(); first += kPackSize) {
    std::vector<double> shares;
    int tight = 0;
    int twoStrokes = 0;
    for (size_t i = first; i < std::min(rows.size(), first + kPackSize); ++i) {
      const SearchResult& r = rows[i].result;
      shares.push_back(r.winShare());
      tight += r.solved && 1 - r.bestOutcome.inkUsed / rows[i].inkCapacity < 0.2 ? 1 : 0;
      twoStrokes += r.solved && r.best.strokes.size() > 1 ? 1 : 0;
    }
    std::sort(shares.begin(), shares.end());
    double median = shares.size() % 2 == 1
                        ? shares[shares.size() / 2]
                        : (shares[shares.size() / 2 - 1] + shares[shares.size() / 2]) / 2;
    table += "| " + std::to_string(first / kPackSize + 1) + " | " + percent(median) + " | " +
             std::to_string(tight) + " | " + std::to_string(twoStrokes) + " |\n";
  }
  table += "\n| obstacle | levels |\n|---|---:|\n";
  for (const Kind& kind : kKinds) {
    int levels = 0;
    for (const LevelRow& row : rows) {
      levels += std::count(row.kinds.begin(), row.kinds.end(), kind.name) > 0 ? 1 : 0;
    }
    table += "| " + std::string(kind.name) + " | " + std::to_string(levels) + " |\n";
  }
  return table;
}

}  // namespace level_solver
