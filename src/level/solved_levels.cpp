#include <string>

#include "level/level_manager.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

// The list is read naming the save file and written to the store's default file; the two are
// the same file, and reading names it as the rest of the game does.
constexpr std::string_view kSaveFile = "SaveData";

std::string LoadSolvedList() {
  return platform::Storage::current().saves().load(LevelManager::LEVELSOLVED_KEY, kSaveFile, "");
}

}  // namespace

bool LevelManager::IsLevelSolved(int levelNumber) {
  const std::string list = LoadSolvedList();
  if (list.empty()) {
    return false;
  }
  // Pieces are compared as text, so one edited by hand into " 3" or "03" matches no level.
  const std::string wanted = std::to_string(levelNumber);
  std::string_view rest = list;
  for (;;) {
    const size_t end = rest.find('_');
    if (rest.substr(0, end) == wanted) {
      return true;
    }
    if (end == std::string_view::npos) {
      return false;
    }
    rest.remove_prefix(end + 1);
  }
}

void LevelManager::MarkLevelAsSolved(int level) {
  if (IsLevelSolved(level)) {
    return;
  }
  const std::string list = LoadSolvedList();
  const std::string number = std::to_string(level);
  platform::Storage::current().saves().save(LEVELSOLVED_KEY,
                                            list.empty() ? number : list + "_" + number);
}

}  // namespace Inkworks
