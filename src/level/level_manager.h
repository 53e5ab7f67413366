#pragma once

#include <optional>
#include <string_view>

#include "level/level_data.h"
#include "platform/core/component.h"

namespace Inkworks {

// The level file and the solved-level list. The statics work in every scene without an
// instance; the component itself belongs to the editor scene.
class LevelManager : public platform::Component {
 public:
  static constexpr std::string_view LEVELS_RESOURCE = "Json/LevelsData";
  static constexpr std::string_view LEVELSOLVED_KEY = "DUZUVUV_LVL_SLSE";

  // Reads the level file afresh on every call; nothing is cached. A missing file has no
  // levels, and says so in the log.
  static std::optional<LevelData> FindLevel(int levelNumber);
  // The number of pieces of the level file, broken ones included; 0 when it is missing.
  static int GetTotalLevelCount();
  static bool IsMaxLevel(int levelNumber);

  // The solved list: level numbers in decimal joined by "_", in the order first solved.
  static bool IsLevelSolved(int levelNumber);
  static void MarkLevelAsSolved(int level);
};

}  // namespace Inkworks
