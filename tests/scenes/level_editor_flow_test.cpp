/*
 * Builds a level in the editor in one headless run of the game and plays it in a second. Both runs
 * work on one temporary copy of the assets, and the files the first leaves there are what the
 * second loads. The checks in between read those files back, and the ones the second run depends
 * on are asserts, so a failed edit stops the test before the play run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../app/run_game.h"
#include "../platform/storage/temp_folder.h"
#include "level/level_file.h"
#include "level/level_json.h"
#include "level/level_solution.h"
#include "platform/core/json.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;

// The editor's real buttons and palette under a scripted mouse: a new level is built, play-tested
// and saved after the shipped ones, then the play scene wins it with the play-tested stroke.
TEST(LevelEditorFlowTest, ALevelBuiltWithTheMouseIsSavedAndWonInThePlayScene) {
  platform::test::TempFolder resources;
  platform::test::TempFolder data;
  const fs::path assets = fs::path(INKWORKS_SOURCE_DIR) / "assets";
  // The editor writes its results into the resource folder, so it is given a copy and the source
  // tree keeps its own level file.
  for (const char* folder : {"Json", "Fonts", "Sounds"}) {
    fs::copy(assets / folder, resources.path() / folder, fs::copy_options::recursive);
  }
  const std::string shipped = platform::test::readFile(resources.path() / "Json/LevelsData.json");
  // Taken from the file rather than fixed, so adding shipped levels does not break the test: with
  // 20 levels, the new one is 21.
  const int next = static_cast<int>(Inkworks::SplitLevelFile(shipped).size()) + 1;
  const std::string script =
      std::string(INKWORKS_SOURCE_DIR) + "/tests/scenes/flows/editor_new_level.txt";
  const std::string where =
      " --resources " + resources.path().string() + " --data-dir " + data.path().string();

  app::test::RunResult edit = app::test::runGame(
      "--headless --scene LevelEditor --frames 290 --input " + script + where, false);
  ASSERT_EQ(edit.status, 0) << edit.output;

  const std::string written = platform::test::readFile(resources.path() / "Json/LevelsData.json");
  // Searching backwards from position 0 can only match at the start, so this is a prefix check.
  ASSERT_EQ(written.rfind(shipped + ";\n", 0), 0u) << "the shipped levels stay as they were";
  // The 2 skips the ";\n" separator, leaving just the new level's line to parse.
  const Inkworks::LevelData level = Inkworks::FromJsonLine(written.substr(shipped.size() + 2));
  EXPECT_EQ(level.levelNumber, next) << "a new level takes the number after the last";
  EXPECT_EQ(level.ballsName, (std::vector<std::string>{"Tikus", "Kucing"}));
  ASSERT_EQ(level.listObstacleData.size(), 4u);
  EXPECT_EQ(level.listObstacleData[0].id, "Conveyor");
  EXPECT_EQ(level.listObstacleData[0].rotatingSpeed, 160) << "100, and two clicks of 30";
  EXPECT_EQ(level.listObstacleData[3].id, "WireButton");
  EXPECT_TRUE(fs::exists(resources.path() / ("Screenshots/" + std::to_string(next) + ".png")));
  std::string solution = platform::test::readFile(
      resources.path() / ("Json/Solution" + std::to_string(next) + ".json"));
  ASSERT_TRUE(Inkworks::SolutionFromJson(solution)) << solution;

  // The "/game" lands on the end of the --data-dir value, so this run keeps the edited resources
  // but gets a separate data folder.
  app::test::RunResult play = app::test::runGame(
      "--headless --level " + std::to_string(next) + " --autoplay --frames 300" + where + "/game",
      false);
  ASSERT_EQ(play.status, 0) << play.output;
  EXPECT_EQ(platform::Json::parse(play.output)["win"], true) << play.output;
}

}  // namespace
}  // namespace scenes
