/*
 * Plays each shipped level in the game binary, run headless, and judges it by the JSON summary on
 * its standard output. The level count is read from the assets when the tests are registered and
 * sizes the parameterised suite, so a new level gets its cases without a change here. Each run has
 * a temporary data folder, so no progress passes from one case to another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../platform/storage/temp_folder.h"
#include "level/level_manager.h"
#include "platform/core/json.h"
#include "platform/render/image.h"
#include "platform/storage/storage.h"
#include "run_game.h"

namespace {

namespace fs = std::filesystem;

int shippedLevelCount() {
  platform::test::TempFolder data;
  // The count is asked of a static method, so the storage it reads through has to be alive during
  // the call.
  platform::Storage storage(data.path(), fs::path(INKWORKS_SOURCE_DIR) / "assets");
  return Inkworks::LevelManager::GetTotalLevelCount();
}

// A fresh player (a data folder of its own) plays the level headless.
platform::Json play(int level, const std::string& finger) {
  platform::test::TempFolder data;
  // Error output is left out, since a log line among the output would break the JSON parse.
  auto result = app::test::runGame("--headless --level " + std::to_string(level) + " " + finger +
                                       " --data-dir " + data.path().string(),
                                   false);
  EXPECT_EQ(result.status, 0) << "level " << level;
  // With exceptions off, bad output gives a discarded value, and the next check prints the raw
  // text.
  platform::Json summary = platform::Json::parse(result.output, nullptr, false);
  EXPECT_FALSE(summary.is_discarded()) << result.output;
  if (summary.value("win", false)) {
    EXPECT_TRUE(fs::is_regular_file(data / (std::to_string(level) + ".png")));
  }
  return summary;
}

// One case per level, so the levels play side by side.
class ShippedLevelTest : public testing::TestWithParam<int> {};

TEST(ShippedLevelsTest, ThereAreAtLeastTwelveLevels) {
  EXPECT_GE(shippedLevelCount(), 12);
}

TEST_P(ShippedLevelTest, ItsStoredSolutionWins) {
  const int level = GetParam();
  platform::Json summary = play(level, "--autoplay");
  EXPECT_EQ(summary.value("win", false), true) << summary.dump();
  EXPECT_EQ(summary.value("level", 0), level);
}

TEST_P(ShippedLevelTest, ABareTapDoesNotWin) {
  platform::test::TempFolder scripts;
  fs::path tap = scripts / "tap.txt";
  // The unnamed stream closes at the end of this statement, so the script is complete before the
  // game opens it.
  std::ofstream(tap) << "5 press 540 1500\n6 release 540 1500\n";
  platform::Json summary = play(GetParam(), "--input " + tap.string());
  // The default is true here and false in the winning test, so a summary without the key fails
  // both.
  EXPECT_EQ(summary.value("win", true), false) << summary.dump();
}

// The hint is shown unscaled at 100 pixels per unit, so its picture must cover the 5.62 x 10
// view.
TEST_P(ShippedLevelTest, HasAHintPictureCoveringTheView) {
  fs::path file = fs::path(INKWORKS_SOURCE_DIR) / "assets" / "Hints" /
                  ("hint" + std::to_string(GetParam()) + ".png");
  std::string error;
  auto picture = platform::loadImageFile(file, &error);
  ASSERT_TRUE(picture.has_value()) << error;
  EXPECT_EQ(picture->width, 562);
  EXPECT_EQ(picture->height, 1000);
}

// Range leaves out its end, hence the + 1: twelve levels give 1 to 12.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, testing::Range(1, shippedLevelCount() + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
