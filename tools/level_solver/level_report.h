#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level/level_data.h"
#include "search.h"

namespace level_solver {

// The levels of the level file in `assets`, in file order; nothing when it cannot be read.
std::vector<Inkworks::LevelData> ReadLevels(const std::filesystem::path& assets);

// The kinds of obstacle a level uses, each once, in a fixed order: "ledge", "wall", "block",
// "ramp", "pool", "spikes", "crate", "belt right", "belt left", "wire", "button", "boulder",
// "spike ball".
std::vector<std::string> ObstacleKinds(const Inkworks::LevelData& level);

struct LevelRow {
  int level = 0;
  SearchResult result;
  // Seconds of ink in a fresh tank.
  float inkCapacity = 1;
  std::vector<std::string> kinds;
};

// The designer's table: each level's difficulty, the ink its best solution uses and its
// obstacle kinds, in the order given; then each pack's median difficulty with its tight-ink and
// two-stroke levels, and the count of levels using each obstacle kind.
std::string LevelTable(const std::vector<LevelRow>& rows);

}  // namespace level_solver
