#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/sequence.h"

namespace Inkworks {

class GameManager;

// The level file and the solved-level list. The statics work in every scene without an
// instance; the component itself belongs to the editor scene, where it is the designer's back
// end: it clears the scene, loads a level into it, turns it into a record, appends or
// overwrites that record in the level file and takes the level's thumbnail.
//
// The editor's scene: obstacles are the entities carrying an ObstacleId, as every obstacle
// template does (the templates do not all bear the obstacle tag, and tagging the pools would
// stop them killing), the hint
// picture is tagged "Hint", characters carry a BallController. Writes are atomic and refuse a
// level file that does not decode (level/editor/level_file_edit.h); each refusal is one log
// line.
class LevelManager : public platform::Component {
 public:
  static constexpr std::string_view LEVELS_RESOURCE = "Json/LevelsData";
  static constexpr std::string_view LEVELSOLVED_KEY = "DUZUVUV_LVL_SLSE";
  // The editor's scene: loading a level places its hint only there.
  static constexpr std::string_view kEditorSceneName = "LevelEditor";
  // The thumbnail's size in pixels, and the depth bits of the off-screen targets.
  static constexpr int ssWidth = 230;
  static constexpr int ssHeight = 130;
  static constexpr int bitType = 16;

  // Reads the level file afresh on every call; nothing is cached. A missing file has no
  // levels, and says so in the log.
  static std::optional<LevelData> FindLevel(int levelNumber);
  // The number of pieces of the level file, broken ones included; 0 when it is missing.
  static int GetTotalLevelCount();
  static bool IsMaxLevel(int levelNumber);

  // The solved list: level numbers in decimal joined by "_", in the order first solved.
  static bool IsLevelSolved(int levelNumber);
  static void MarkLevelAsSolved(int level);

  // The editor's files in the resource folder: Json/LevelsData.json and Screenshots/N.png.
  static std::filesystem::path JsonPath();
  static std::filesystem::path ScreenshotPath(int levelNumber);
  // The pieces of the editor's level file; 0 when it does not exist.
  static int GetTotalLevelNumber();

  // The points of the last line drawn in the editor, set by the session at each stroke's end.
  std::vector<platform::Vector2> lastLinePoints;

  // Destroys at once every obstacle, every character and the hint.
  void ClearScene();
  // Clears the scene and places level N from the level file; an unknown number leaves it empty.
  void LoadLevel(int levelNumber);
  // Places the first record numbered N among `data` with the session's templates; characters
  // are left free to fall, and the hint is placed only in the editor scene.
  static void LoadObject(int levelNumber, std::span<const std::string_view> data,
                         GameManager& gameManager);
  // Places one record, as LoadObject does for the record it finds.
  static void PlaceRecord(const LevelData& level, GameManager& gameManager);
  // Appends the scene as record N and takes its thumbnail; nothing for a negative N or fewer
  // than two characters. False when nothing was written.
  bool SaveLevel(int currentLevel);
  // Replaces the first record numbered N by the scene (the file is rewritten unchanged when no
  // record has N) and takes the thumbnail. False when the file was not written.
  bool OverwriteLevel(int levelNumber);
  // Draws the scene without its hint into Screenshots/N.png at the end of this frame.
  void TakeScreenshot(int levelNumber);
  // Whether a thumbnail is still being taken.
  bool TakingScreenshot() const { return screenshotsPending_ > 0; }

  // The scene as a record: what SaveLevel writes, before encoding.
  LevelData SceneRecord(int currentLevel) const;
  // The scene's obstacle entity name as a record id: up to its first '(', trimmed.
  static std::string ObstacleIdOf(std::string_view entityName);

 private:
  std::string GetLevelData(int currentLevel) const;
  bool AddDataForJson(const std::string& data);
  bool OverrideJsonFile(const std::vector<std::string>& data);
  platform::Sequence SnapShot(int width, int height, int levelNumber);

  int screenshotsPending_ = 0;
};

}  // namespace Inkworks
