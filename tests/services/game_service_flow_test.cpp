/*
 * Plays the real game several times over one data folder and follows a player through signing in,
 * being remembered and signing out. Each run is a separate headless call whose output is searched
 * for log lines; only the data folder carries state from one run to the next, so the order of the
 * runs matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../app/run_game.h"
#include "../platform/kit/env_guard.h"
#include "../platform/storage/temp_folder.h"

namespace {

// The play scene's sign-in corner in reference pixels (origin bottom left, y up).
constexpr const char* kPressSignIn = "40 press 927 1536\n41 release 927 1536\n";
constexpr const char* kPressSignOut = "40 press 996 1536\n41 release 996 1536\n";

// The real game, run after run over one data folder, signed in and out on the corner's buttons.
class GameServiceFlowTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of its statement, so the script is complete before the
  // game reads it. The status is checked with EXPECT because ASSERT cannot be used in a function
  // that returns a value.
  std::string run(const std::string& arguments, const char* presses = nullptr) {
    std::string input;
    if (presses != nullptr) {
      const auto script = data / "presses.txt";
      std::ofstream(script) << presses;
      input = " --input " + script.string();
    }
    app::test::RunResult result = app::test::runGame("--headless --scene GameScene " + arguments +
                                                     input + " --data-dir " + data.path().string());
    EXPECT_EQ(result.status, 0) << result.output;
    return result.output;
  }

  platform::test::EnvGuard name{"INKWORKS_PLAYER_NAME", "Ann"};
  platform::test::EnvGuard answer{"INKWORKS_SIGN_IN", nullptr};
  platform::test::TempFolder data;
};

TEST_F(GameServiceFlowTest, APlayerSignsInOnTheCornerStaysSignedInAndSignsOut) {
  const std::string won = run("--level 1 --autoplay");
  EXPECT_NE(won.find("GPGS Login Failure"), std::string::npos) << won;
  EXPECT_EQ(won.find("reported to"), std::string::npos) << "nobody signed in";

  // This run only presses the button, so the 3 hearts and the score it reports come from the win
  // saved by the run before.
  const std::string signingIn = run("--level 1 --frames 120", kPressSignIn);
  const size_t hearts = signingIn.find("3 reported to Most Heart for Ann");
  const size_t score = signingIn.find("reported to High Score for Ann");
  ASSERT_NE(hearts, std::string::npos) << signingIn;
  ASSERT_NE(score, std::string::npos) << signingIn;
  EXPECT_LT(hearts, score);

  const std::string next = run("--level 1 --frames 60", kPressSignOut);
  EXPECT_NE(next.find("GPGS Login Success"), std::string::npos) << "remembered: " << next;
  EXPECT_NE(next.find("Ann signed out"), std::string::npos) << next;

  // Ten frames are enough, since the login state is logged as the scene opens.
  const std::string after = run("--level 1 --frames 10");
  EXPECT_NE(after.find("GPGS Login Failure"), std::string::npos) << after;
}

}  // namespace
