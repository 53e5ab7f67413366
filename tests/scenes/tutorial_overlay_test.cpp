#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../app/run_game.h"
#include "../platform/storage/temp_folder.h"
#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "playscene/qoz_additional_utilities.h"
#include "playscene/qoz_baut_in_game_tutor_play.h"
#include "playscene/qoz_baut_tutor_play.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

// A fresh player in the real play scene: while the tutorial speaks a stroke only advances it,
// and once its five taps are through the same stroke draws a line.
TEST(TutorialInPlaySceneTest, PressesGoToTheTutorialUntilItsLastTap) {
  platform::test::TempFolder folder;
  const std::string stroke =
      "press 300 900\nhold 420 860\nhold 540 840\nhold 660 860\nrelease 780 900\n";
  auto script = [&](int taps, const std::string& at) {
    std::string lines;
    int frame = 5;
    for (int tap = 0; tap < taps; ++tap, frame += 6) {
      lines += std::to_string(frame) + " press " + at + "\n" + std::to_string(frame + 1) +
               " release " + at + "\n";
    }
    // The stroke's events one frame apart.
    std::string timed;
    size_t start = 0;
    for (size_t end; (end = stroke.find('\n', start)) != std::string::npos; start = end + 1) {
      timed += std::to_string(frame++) + " " + stroke.substr(start, end - start + 1);
    }
    return lines + timed;
  };
  // Over the level, and on the tutorial's card where it says "Tap to continue".
  const std::string overTheLevel = "540 1000";
  const std::string onTheCard = "540 300";
  const struct {
    const char* options;
    int taps;
    const std::string& at;
    int lines;
  } cases[] = {
      {"--tutorial", 0, overTheLevel, 0},
      {"--tutorial", 4, overTheLevel, 0},
      {"--tutorial", 5, overTheLevel, 1},
      {"--tutorial", 4, onTheCard, 0},
      {"--tutorial", 5, onTheCard, 1},
      {"", 0, overTheLevel, 1},  // a headless, scripted run plays without the tutorial unless asked
  };
  int run = 0;
  for (const auto& c : cases) {
    platform::test::TempFolder data;
    const std::string file = (folder.path() / ("taps" + std::to_string(run++) + ".txt")).string();
    std::ofstream(file) << script(c.taps, c.at);
    auto result = app::test::runGame("--headless --level 1 --frames 60 " + std::string(c.options) +
                                         " --input " + file + " --data-dir " + data.path().string(),
                                     false);
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(platform::Json::parse(result.output)["linesDrawn"], c.lines)
        << c.taps << " taps at " << c.at << " " << c.options;
  }
}

// The real play scene, built in the test: the overlay is up over level 1, and the extras
// panel's how-to-play shows the offer, which starts hidden.
TEST(TutorialInPlaySceneTest, HowToPlayShowsTheOfferOverTheLevel) {
  platform::test::TempFolder data;
  platform::Storage storage(data.path(), std::filesystem::path(INKWORKS_SOURCE_DIR) / "assets");
  platform::log::Capture quiet;
  platform::Engine engine;
  engine.registerScene(std::string(kGameSceneName), buildGameScene);
  Inkworks::GameManager::SetLevelLoaded(1);
  ASSERT_TRUE(engine.loadSceneNow(std::string(kGameSceneName)));
  engine.runFrame();

  platform::World& world = engine.world();
  ASSERT_NE(world.findObjectOfType<Qoz_BAUT_InGameTutorPlay>(), nullptr) << "the overlay is up";
  EXPECT_EQ(world.findObjectOfType<Qoz_BAUT_TutorPlay>(), nullptr) << "the offer waits";
  auto* extras = world.findObjectOfType<QozAdditionalUtilities>();
  ASSERT_NE(extras, nullptr);
  extras->HowToPlay();
  EXPECT_NE(world.findObjectOfType<Qoz_BAUT_TutorPlay>(), nullptr);
}

}  // namespace
}  // namespace scenes
