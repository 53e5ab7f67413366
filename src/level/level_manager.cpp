#include "level/level_manager.h"

#include <string>

#include "level/level_file.h"
#include "platform/core/bounded_file.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

std::optional<std::string> LoadLevelFile() {
  const platform::Resources& resources = platform::Storage::current().resources();
  const auto file =
      resources.findFile(LevelManager::LEVELS_RESOURCE, platform::Resources::kTextExtensions);
  // A missing file was logged by findFile; a refused one says why.
  std::string problem;
  std::optional<std::string> text;
  if (file) {
    text = platform::readBoundedFile(*file, platform::bounds::kMaxFileBytes, &problem);
  }
  if (!text) {
    platform::log::error("Level file " + std::string(LevelManager::LEVELS_RESOURCE) +
                         " could not be read, so there are no levels." +
                         (problem.empty() ? "" : " " + problem + "."));
  }
  return text;
}

}  // namespace

std::optional<LevelData> LevelManager::FindLevel(int levelNumber) {
  const auto text = LoadLevelFile();
  if (!text) {
    return std::nullopt;
  }
  return FindLevelInPieces(SplitLevelFile(*text), levelNumber, LEVELS_RESOURCE);
}

int LevelManager::GetTotalLevelCount() {
  const auto text = LoadLevelFile();
  return text ? static_cast<int>(SplitLevelFile(*text).size()) : 0;
}

bool LevelManager::IsMaxLevel(int levelNumber) {
  return levelNumber == GetTotalLevelCount();
}

}  // namespace Inkworks
