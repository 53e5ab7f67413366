/*
 * Runs the game service over temporary data folders and checks its sign-in state, its
 * notifications and the scores it keeps. Environment variables supply the player name and decide
 * how a sign-in ends, and a GameRun stands for one launch of the game. A sign-in is started first
 * and frames are run afterwards, since its outcome arrives on a later frame. Two runs in turn over
 * the same folder show what carries over from one launch to the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../storage/temp_folder.h"
#include "env_guard.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/game_service.h"
#include "platform/storage/storage.h"

namespace platform::kit {
namespace {

// Long enough for the desktop's sign-in to end.
constexpr int kSignInFrames = 30;

std::vector<std::int64_t> valuesOn(std::string_view board) {
  std::vector<std::int64_t> values;
  for (const LeaderboardEntry& entry : leaderboardEntries(board)) {
    values.push_back(entry.value);
  }
  return values;
}

// One run of the game: an engine over a data folder that outlives it.
struct GameRun {
  // The body runs after the members are built, so the service starts with storage, engine and log
  // capture already in place.
  explicit GameRun(const test::TempFolder& data) : storage(data.path(), data.path()) {
    initialiseGameService();
  }
  Storage storage;
  Engine engine;
  log::Capture lines;
};

class LocalGameServiceTest : public ::testing::Test {
 protected:
  test::TempFolder data;
  test::EnvGuard name{"INKWORKS_PLAYER_NAME", "Ann"};
  // Null stands for an unset variable, the default that a test overrides with a guard of its own.
  test::EnvGuard answer{"INKWORKS_SIGN_IN", nullptr};
};

TEST_F(LocalGameServiceTest, ScoresAreKeptOnlyWhileSignedIn) {
  GameRun run(data);
  ASSERT_FALSE(isSignedIn());
  reportScore("High Score", 40);
  EXPECT_TRUE(run.lines.contains("not signed in"));
  EXPECT_TRUE(valuesOn("High Score").empty());

  ASSERT_TRUE(signIn());
  run.engine.runFrames(kSignInFrames);
  ASSERT_TRUE(isSignedIn());
  EXPECT_EQ(signedInPlayerName(), "Ann");
  reportScore("High Score", 50);
  EXPECT_EQ(valuesOn("High Score"), std::vector<std::int64_t>{50});

  signOut();
  EXPECT_FALSE(isSignedIn());
  EXPECT_EQ(signedInPlayerName(), "");
  reportScore("High Score", 90);
  // The board must still hold exactly the 50: a 90 that got through would show up either in its
  // place or beside it.
  EXPECT_EQ(valuesOn("High Score"), std::vector<std::int64_t>{50}) << "dropped when signed out";
}

TEST_F(LocalGameServiceTest, ASignInEndsWithOneNotificationOnALaterFrame) {
  const struct {
    const char* answer;
    bool succeeds;
  } cases[] = {{nullptr, true}, {"off", true}, {"fail", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer != nullptr ? c.answer : "(unset)");
    // A new folder for each case, because a sign-in left by the case before would make the next
    // run start signed in.
    test::TempFolder fresh;
    test::EnvGuard how("INKWORKS_SIGN_IN", c.answer);
    GameRun run(fresh);
    int succeeded = 0;
    int failed = 0;
    // Declared after the counters, the subscriptions are destroyed before the integers their
    // handlers refer to.
    Subscription onSuccess = onSignInSucceeded([&] { ++succeeded; });
    Subscription onFailure = onSignInFailed([&] { ++failed; });
    ASSERT_TRUE(signIn());
    EXPECT_FALSE(signIn()) << "declined while one is under way";
    EXPECT_EQ(succeeded + failed, 0) << "not inside the call";
    run.engine.runFrames(kSignInFrames);
    EXPECT_EQ(succeeded, c.succeeds ? 1 : 0);
    EXPECT_EQ(failed, c.succeeds ? 0 : 1);
    EXPECT_EQ(isSignedIn(), c.succeeds);
  }
}

TEST_F(LocalGameServiceTest, TheNextRunStartsSignedInAsTheLastOneLeftUnlessToldOtherwise) {
  // Unset keeps the state the last run left, "on" starts signed in even after a sign-out, and
  // "off" and "fail" start signed out even after a sign-in. "off" rules the start alone: asked for
  // explicitly, a sign-in under it still succeeds.
  const struct {
    const char* answer;
    bool leftSignedIn;
    bool startsSignedIn;
  } cases[] = {
      {nullptr, true, true}, {nullptr, false, false}, {"on", false, true},
      {"off", true, false},  {"fail", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.answer != nullptr ? c.answer : "(unset)") +
                 (c.leftSignedIn ? ", left signed in" : ", left signed out"));
    test::TempFolder fresh;
    {
      // The inner scope ends this run, storage included, before the next one opens the same
      // folder.
      GameRun last(fresh);
      signIn();
      last.engine.runFrames(kSignInFrames);
      if (!c.leftSignedIn) {
        signOut();
      }
    }
    // Set after the first run is over, so that run signs in under the fixture's unset answer.
    test::EnvGuard how("INKWORKS_SIGN_IN", c.answer);
    GameRun next(fresh);
    EXPECT_EQ(isSignedIn(), c.startsSignedIn);
  }
}

TEST_F(LocalGameServiceTest, NothingIsSignedInBeforeTheKitIsInitialised) {
  // Built by hand, since GameRun's constructor would initialise the service at once.
  Storage storage(data.path(), data.path());
  Engine engine;
  EXPECT_FALSE(isGameServiceInitialised());
  EXPECT_FALSE(signIn());
  initialiseGameService();
  EXPECT_TRUE(isGameServiceInitialised());
  EXPECT_TRUE(signIn());
}

}  // namespace
}  // namespace platform::kit
