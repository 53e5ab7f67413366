#include <gtest/gtest.h>

#include <string>

#include "../app/run_game.h"
#include "../platform/storage/temp_folder.h"
#include "platform/core/json.h"

namespace scenes {
namespace {

// The real play scene driven by a finger on its real buttons: the end screens, the retry alert
// and the next-level button each take their press, and the hearts follow.
TEST(PlayFlowTest, ALossARetryAWinAndTheNextLevelByPressingTheButtons) {
  platform::test::TempFolder data;
  const std::string script =
      std::string(INKWORKS_SOURCE_DIR) + "/tests/scenes/flows/lose_retry_win_next.txt";
  const auto run = [&](int frames) {
    app::test::RunResult result = app::test::runGame(
        "--headless --scene GameScene --level 1 --frames " + std::to_string(frames) + " --input " +
            script + " --data-dir " + data.path().string(),
        false);
    EXPECT_EQ(result.status, 0) << result.output;
    return platform::Json::parse(result.output);
  };

  platform::Json alert = run(340);
  EXPECT_EQ(alert["screen"], "loss");
  EXPECT_EQ(alert["alerts"], platform::Json::array({"retry"}));
  EXPECT_EQ(alert["coins"], 9) << "the retry was paid";

  std::filesystem::remove_all(data.path());
  platform::Json end = run(880);
  EXPECT_EQ(end["level"], 2);
  EXPECT_EQ(end["screen"], "playing");
  EXPECT_EQ(end["coins"], 9 + 3) << "a first win without a hint earns three hearts";
  EXPECT_EQ(end["score"], 0) << "the next level starts a new score";
  EXPECT_GT(end["highScore"], 30);
}

}  // namespace
}  // namespace scenes
