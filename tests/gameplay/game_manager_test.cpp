/*
 * Follows a session through the manager: building the level, releasing and freezing bodies, ending
 * in a win or a loss, and then the score, the end picture and the saved progress. Most tests write
 * levels, start a session and call Menang or GameOver directly, so no collision has to be staged.
 * The fixture gathers state changes in changes and end reports in ended; tests clear them to look
 * at a later step alone. Pictures are finished on another thread, so tests wait for the file or
 * the log.
 */
#include "gameplay/game_manager.h"

#include <gtest/gtest.h>

#include "level/level_manager.h"
#include "platform/core/log.h"
#include "platform/render/image.h"
#include "session_fixture.h"

namespace Inkworks::test {
namespace {

using platform::BodyType;

// Cat and mouse side by side, far enough apart not to touch.
LevelData apart(int number) {
  // The centres are 2 units apart, against the 0.79 at which other tests have the pair touching.
  return SessionFixture::catAndMouse(number, {-1, 0}, {1, 0});
}

using GameManagerTest = SessionFixture;

TEST_F(GameManagerTest, StartBuildsTheRecordHeldStillAndAnnouncesPlaying) {
  LevelData level = apart(2);
  // The middle record names no known obstacle, which must not stop the crate after it from being
  // built.
  level.listObstacleData = {obstacle("Wall", {0, -2}, {2, 0.5f}), obstacle("Nothing", {0, 0}),
                            obstacle("Crate", {1, 2})};
  writeLevels({apart(1), level});
  GameManager& manager = startSession(2);

  EXPECT_EQ(manager.gameState(), GameState::Playing);
  // Each pair is the new state followed by the one it replaced.
  EXPECT_EQ(
      changes,
      (std::vector<std::pair<GameState, GameState>>{{GameState::Playing, GameState::Prepare}}));
  platform::Entity& cat = character("Kucing");
  EXPECT_EQ(cat.transform().position(), (platform::Vector3{-1, 0, 0}));
  EXPECT_EQ(cat.transform().angleZ(), 0);
  ASSERT_EQ(manager.ballsRB.size(), 2u);
  for (const auto& body : manager.ballsRB) {
    EXPECT_EQ(body->bodyType(), BodyType::Kinematic);
  }
  ASSERT_EQ(named("Wall").size(), 1u);
  // A record scales in two dimensions only, so z comes out as 0.
  EXPECT_EQ(named("Wall")[0]->transform().localScale(), (platform::Vector3{2, 0.5f, 0}));
  ASSERT_EQ(manager.listObstacleNonKinematic.size(), 1u) << "the crate hangs still";
  EXPECT_EQ(manager.listObstacleNonKinematic[0]->bodyType(), BodyType::Kinematic);
  EXPECT_EQ(manager.obstacles.size(), 1u);
}

TEST_F(GameManagerTest, ALevelWithoutARecordStaysInPrepare) {
  writeLevels({apart(1)});
  platform::log::Capture log;
  GameManager& manager = startSession(5);
  // The capture starts before the session, because the warning is logged while the level is being
  // built.
  EXPECT_TRUE(log.contains("[warning] Level 5 has no record in the level file")) << log.text();
  EXPECT_EQ(manager.gameState(), GameState::Prepare);
  EXPECT_TRUE(changes.empty());
  // Nothing is built without a record, so there are no characters and the session never announces
  // Playing.
  EXPECT_TRUE(named("Kucing").empty());
}

TEST_F(GameManagerTest, AWinFreezesEverythingAndALossAnnouncesGameOver) {
  writeLevels({apart(1)});
  GameManager& manager = startSession(1);
  // The tap and three frames set the bodies moving first, so the win has something to freeze.
  tap({0, 3});
  engine.runFrames(3);
  manager.Menang();
  EXPECT_TRUE(manager.win);
  EXPECT_EQ(manager.gameState(), GameState::Playing) << "a win leaves the state alone";
  for (const auto& body : manager.allRBOnScreen) {
    EXPECT_EQ(body->bodyType(), BodyType::Kinematic);
    EXPECT_FALSE(body->simulated());
  }
  EXPECT_EQ(ended, (std::vector<std::pair<bool, bool>>{{true, true}}));
  EXPECT_TRUE(LevelManager::IsLevelSolved(1));

  // The change to Playing made at the start is dropped, leaving only what the loss announces.
  changes.clear();
  // A loss called after a win still takes over: it sets gameOver and takes win back.
  manager.GameOver();
  EXPECT_EQ(
      changes,
      (std::vector<std::pair<GameState, GameState>>{{GameState::GameOver, GameState::Playing}}));
  EXPECT_TRUE(manager.gameOver);
  EXPECT_FALSE(manager.win);
}

// The drawn lines are frozen from their own list, not only as bodies found on the screen.
TEST_F(GameManagerTest, StoppingThePhysicsFreezesTheDrawnLines) {
  writeLevels({apart(1)});
  GameManager& manager = startSession(1);
  draw({{-1, 3}, {0, 3}, {1, 3}});
  engine.runFrames(5);
  ASSERT_EQ(manager.listLine.size(), 1u);
  // With this list empty, the freeze below can only have come through listLine.
  ASSERT_TRUE(manager.allRBOnScreen.empty()) << "no win has looked for bodies yet";
  manager.StopAllPhysics();
  auto* line = manager.listLine[0]->getComponent<platform::Rigidbody2D>();
  EXPECT_EQ(line->bodyType(), BodyType::Kinematic);
  EXPECT_FALSE(line->simulated());
  // The height is read after the stop, so any later fall would show as a difference.
  float y = manager.listLine[0]->transform().position().y;
  engine.runFrames(10);
  EXPECT_EQ(manager.listLine[0]->transform().position().y, y) << "it hangs where it was";
}

struct ScoreCase {
  const char* name;
  bool solvedBefore;
  int hintsBought;
  float ink;
  int score;
  bool firstWin;
};

class ScoreTest : public SessionFixture, public ::testing::WithParamInterface<ScoreCase> {};

// Each unit of ink is worth 30 points, three times that on a first win, and two thirds of it once
// a hint was bought. So 3.5 ink gives 3.5 * 90 = 315, with a hint 3.5 * 60 = 210, on a replay 105
// and on a replay with a hint 70. Buying a second hint lowers it no further.
TEST_P(ScoreTest, InkLeftTimesTheFactorOfFirstWinAndHint) {
  const ScoreCase& c = GetParam();
  writeLevels({apart(1)});
  if (c.solvedBefore) {
    // A win marks the level as solved, so an earlier win has to be recorded before this one is
    // played.
    LevelManager::MarkLevelAsSolved(1);
  }
  storage.saves().save(GameManager::HintUsedKey(1), c.hintsBought);
  GameManager& manager = startSession(1);
  // The tank is set right before the win, so no drawing changes the amount that is scored.
  ink().SetInkTank(c.ink);
  manager.Menang();
  EXPECT_EQ(ScoreManager::Instance->Score(), c.score);
  EXPECT_EQ(ended, (std::vector<std::pair<bool, bool>>{{true, c.firstWin}}));
}

// Halves go to the even neighbour: 0.125 * 20 = 2.5 gives 2, and 0.375 * 20 = 7.5 gives 8. An
// overdrawn tank would give -0.0067 * 90 = -0.6, but the score stops at 0.
INSTANTIATE_TEST_SUITE_P(
    Factors, ScoreTest,
    ::testing::Values(ScoreCase{"FirstWin", false, 0, 3.5f, 315, true},
                      ScoreCase{"FirstWinWithHint", false, 1, 3.5f, 210, true},
                      ScoreCase{"Replay", true, 0, 3.5f, 105, false},
                      ScoreCase{"ReplayWithHint", true, 2, 3.5f, 70, false},
                      ScoreCase{"HalfRoundsDownToEven", true, 1, 0.125f, 2, false},
                      ScoreCase{"HalfRoundsUpToEven", true, 1, 0.375f, 8, false},
                      // The last frame of drawing can leave the tank a little below empty.
                      ScoreCase{"AnOverdrawnTankScoresNothing", false, 0, -0.0067f, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The editor plays levels that are still being made, so an end must leave no trace in the player's
// progress. The state still moves to GameOver.
TEST_F(GameManagerTest, EditorSessionsEndWithoutEventsScoreOrPictures) {
  writeLevels({apart(1)});
  GameManager& manager = startSession(1, Mode::LevelEditorMode);
  manager.Menang();
  manager.GameOver();
  engine.runFrames(4);
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(ScoreManager::Instance->Score(), 0);
  EXPECT_FALSE(LevelManager::IsLevelSolved(1));
  EXPECT_EQ(manager.gameState(), GameState::GameOver);
  EXPECT_FALSE(std::filesystem::exists(data / "failedLevel.png"));
  EXPECT_FALSE(std::filesystem::exists(data / "1.png"));
}

TEST_F(GameManagerTest, EndPicturesAreWrittenAtTheScreensAspect) {
  // The height is fixed at 260 and the width follows the screen, cut to whole pixels: 260 * 1080 /
  // 1920 = 146.25 gives 146, and 260 * 1920 / 1080 = 462.2 gives 462.
  EXPECT_EQ(GameManager::ScreenshotSize(1080, 1920), (GameManager::PictureSize{146, 260}));
  EXPECT_EQ(GameManager::ScreenshotSize(1920, 1080), (GameManager::PictureSize{462, 260}));

  writeLevels({apart(3)});
  GameManager& manager = startSession(3);
  manager.GameOver();
  // A loss writes to one shared name whatever the level, while a win's picture is named by its
  // level number.
  ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(data / "failedLevel.png"); }));
  auto picture = platform::loadImageFile(data / "failedLevel.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 146);
  EXPECT_EQ(picture->height, 260);
}

TEST_F(GameManagerTest, ASessionEndedWhileItsPictureIsWrittenLeavesTheFileWhole) {
  writeLevels({apart(1)});
  GameManager& manager = startSession(1);
  manager.Menang();
  // Drawn, read back and handed to the writing thread; then the scene goes.
  engine.runFrames(3);
  // Destroying the manager has to wait for the writing thread, since the file is read on the very
  // next line with no waiting here.
  engine.world().destroyImmediate(manager.entity());
  auto picture = platform::loadImageFile(data / "1.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->height, 260);
}

TEST_F(GameManagerTest, APictureThatCannotBeWrittenLeavesTheEndAlone) {
  writeLevels({apart(1)});
  GameManager& manager = startSession(1);
  // A folder that is not empty takes the picture's path, so no file can be put there or replace
  // it.
  std::filesystem::create_directories(data / "1.png" / "in-the-way");
  platform::log::Capture log;
  manager.Menang();
  // The failure shows up only in the log, some frames later, and names the file; the win was
  // already reported and is not repeated.
  EXPECT_TRUE(runUntil([&] { return log.contains("1.png"); })) << log.text();
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(GameManagerTest, TheSelectedLevelIsSavedAtOnceAndCachedForTheRun) {
  GameManager::SetLevelLoaded(7);
  EXPECT_EQ(storage.saves().load(GameManager::LAST_SELECTED_LEVEL_KEY, 0), 7);
  // The saved value is changed behind the cache, so reading 7 proves that the save was not read
  // again.
  storage.saves().save(GameManager::LAST_SELECTED_LEVEL_KEY, 9);
  EXPECT_EQ(GameManager::LevelLoaded(), 7) << "a later session of the run reads the cache";
  EXPECT_EQ(GameManager::HintUsedKey(7), "Lvl: 7 HintUsed");
}

// This test does without the fixture because it needs two engines, one after the other, over the
// same storage. The storage is declared first and so outlives both.
TEST(GameManagerRunTest, ALaterRunReadsTheSavedLevelNotTheLastRunsCache) {
  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  {
    platform::Engine first;
    GameManager::SetLevelLoaded(7);
    // The save and the cache now disagree, which lets the second run show which of them it reads.
    storage.saves().save(GameManager::LAST_SELECTED_LEVEL_KEY, 9);
    EXPECT_EQ(GameManager::LevelLoaded(), 7);
  }
  // A new engine begins a new run and drops the cached level, so the saved 9 is read.
  platform::Engine second;
  EXPECT_EQ(GameManager::LevelLoaded(), 9);
}

TEST_F(GameManagerTest, RetriesCostHeartsOnlyWhenTheBalanceCoversThem) {
  writeLevels({apart(1)});
  GameManager& manager = startSession(1);
  manager.heartsPerRetry = 4;
  // The balance equals the price, the smallest amount that still covers a retry.
  CoinManager::Instance->SetCoins(4);
  // CanRetry is more than a question: a yes also takes the hearts, so calling it twice pays twice.
  EXPECT_TRUE(manager.CanRetry());
  EXPECT_EQ(CoinManager::Instance->Coins(), 0);
  EXPECT_FALSE(manager.CanRetry());
  // A refusal takes nothing, so the balance does not go below zero.
  EXPECT_EQ(CoinManager::Instance->Coins(), 0);
}

}  // namespace
}  // namespace Inkworks::test
