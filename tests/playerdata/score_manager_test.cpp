/*
 * Checks the running score, the best score kept in storage, and the events raised for both. The
 * fixture collects score and high events in one list, in the order they come, and starts a manager
 * by adding the component and running a frame. AddScore announces the score first and then the
 * best score if it was beaten; Reset clears the score and reads the best one again. The best score
 * is saved as a 64-bit value, and a higher one already in the save wins.
 */
#include "playerdata/score_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"

namespace Inkworks {
namespace {

class ScoreManagerTest : public ::testing::Test {
 protected:
  ScoreManagerTest() {
    scoreSubscription = ScoreManager::ScoreUpdated.subscribe(
        [this](int score) { events.push_back("score " + std::to_string(score)); });
    highSubscription = ScoreManager::HighscoreUpdated.subscribe(
        [this](int high) { events.push_back("high " + std::to_string(high)); });
  }

  // A given best score is saved before the component exists, since the manager reads it as it
  // starts. The frame run here completes that start.
  ScoreManager& startManager(std::optional<std::int64_t> savedHighScore = std::nullopt) {
    if (savedHighScore) {
      storage.saves().save(ScoreManager::HIGHSCORE, *savedHighScore);
    }
    auto& manager = engine.world().createEntity("score").addComponent<ScoreManager>();
    engine.runFrame();
    return manager;
  }
  std::optional<std::int64_t> savedHighScore() {
    return storage.saves().tryLoad<std::int64_t>(ScoreManager::HIGHSCORE);
  }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
  std::vector<std::string> events;
  platform::Subscription scoreSubscription;
  platform::Subscription highSubscription;
};

TEST_F(ScoreManagerTest, EachEventStartsWithItsEmptyHandler) {
  scoreSubscription.reset();
  highSubscription.reset();
  EXPECT_EQ(ScoreManager::ScoreUpdated.handlerCount(), 1u);
  EXPECT_EQ(ScoreManager::HighscoreUpdated.handlerCount(), 1u);
}

TEST_F(ScoreManagerTest, AFreshInstallationStartsFromNothing) {
  ScoreManager& manager = startManager();
  EXPECT_EQ(manager.Score(), 0);
  EXPECT_EQ(manager.HighScore(), 0);
  EXPECT_FALSE(manager.HasNewHighScore());
  EXPECT_EQ(events, std::vector<std::string>{});
}

// One run of additions against a saved best score, with the state expected after the last addition
// and the events of the whole run. The name becomes the test's suffix, so it must be unique and
// hold only letters, digits and underscores.
struct ScoreRun {
  const char* name;
  std::int64_t savedHighScore;
  std::vector<int> additions;
  int score;
  int highScore;
  bool hasNewHighScore;
  std::vector<std::string> events;
};

class ScoreRunTest : public ScoreManagerTest, public ::testing::WithParamInterface<ScoreRun> {};

TEST_P(ScoreRunTest, AddScoreRaisesTheBestScoreOnlyWhenItIsBeaten) {
  const ScoreRun& run = GetParam();
  ScoreManager& manager = startManager(run.savedHighScore);
  for (int amount : run.additions) {
    manager.AddScore(amount);
  }
  EXPECT_EQ(manager.Score(), run.score);
  EXPECT_EQ(manager.HighScore(), run.highScore);
  EXPECT_EQ(manager.HasNewHighScore(), run.hasNewHighScore);
  // Holds also where the best was not beaten, because startManager saved it beforehand.
  EXPECT_EQ(savedHighScore(), run.highScore);
  EXPECT_EQ(events, run.events);
}

// The flag describes the latest addition. With a best of 5, adding 6 beats it, but adding 0 then
// leaves the score at 6, equal to the new best, so the flag clears. From 0, adding 3 and then -2
// gives a score of 1 while the best stays 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRunTest,
    ::testing::Values(
        ScoreRun{
            "ReachingTheBestExactlyIsNotNew", 10, {4, 6}, 10, 10, false, {"score 4", "score 10"}},
        ScoreRun{"OnePointMoreIsNew", 10, {11}, 11, 11, true, {"score 11", "high 11"}},
        ScoreRun{"AddingNothingAtTheBestIsNotNew",
                 5,
                 {6, 0},
                 6,
                 6,
                 false,
                 {"score 6", "high 6", "score 6"}},
        ScoreRun{"ALaterBelowBestAdditionClearsNew",
                 0,
                 {3, -2},
                 1,
                 3,
                 false,
                 {"score 3", "high 3", "score 1"}},
        ScoreRun{"EachNewBestIsAnnounced",
                 0,
                 {2, 2},
                 4,
                 4,
                 true,
                 {"score 2", "high 2", "score 4", "high 4"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreManagerTest, UpdateHighScoreNotAboveTheBestSavesAndRaisesNothing) {
  ScoreManager& manager = startManager();
  manager.UpdateHighScore(0);
  // 0 equals the starting best and -5 is below it, so neither creates the key.
  manager.UpdateHighScore(-5);
  EXPECT_FALSE(storage.saves().keyExists(ScoreManager::HIGHSCORE));
  EXPECT_EQ(events, std::vector<std::string>{});
  manager.UpdateHighScore(1);
  EXPECT_EQ(savedHighScore(), 1);
  EXPECT_EQ(events, std::vector<std::string>{"high 1"});
}

TEST_F(ScoreManagerTest, AHigherBestScoreSavedByAnotherGameIsNeverLowered) {
  ScoreManager& manager = startManager(10);
  // Another game on the same folder, won after this one read its best score.
  platform::SaveStore other(data.path());
  ASSERT_TRUE(other.saveMax(ScoreManager::HIGHSCORE, 54));
  // 30 beats the 10 this manager read, yet the save keeps 54; Reset then reads that 54 back.
  manager.AddScore(30);
  EXPECT_EQ(savedHighScore(), 54);
  manager.Reset();
  EXPECT_EQ(manager.HighScore(), 54);
}

TEST_F(ScoreManagerTest, TheBestScoreIsSavedAsALongAndReadBack) {
  ScoreManager& manager = startManager();
  manager.UpdateHighScore(INT_MAX);
  EXPECT_EQ(savedHighScore(), INT_MAX);
  {
    platform::log::Capture log;  // reading it as an int is refused with a warning
    EXPECT_FALSE(storage.saves().tryLoad<std::int32_t>(ScoreManager::HIGHSCORE));
  }
  manager.Reset();
  EXPECT_EQ(manager.HighScore(), INT_MAX);
}

TEST_F(ScoreManagerTest, ResetStartsANewRunQuietly) {
  ScoreManager& manager = startManager(2);
  // Beats the saved 2, so Reset has a score and a flag to clear and a new best to keep. Emptying
  // events afterwards leaves just what Reset itself would raise.
  manager.AddScore(5);
  events.clear();
  manager.Reset();
  EXPECT_EQ(manager.Score(), 0);
  EXPECT_EQ(manager.HighScore(), 5);
  EXPECT_FALSE(manager.HasNewHighScore());
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(ScoreManagerTest, ASecondInstanceDestroysItsOwnEntityAtOnce) {
  ScoreManager& first = startManager();
  platform::Ref<platform::Entity> copy(&engine.world().createEntity("copy"));
  // The entity is destroyed inside this call, so the returned reference is not kept and the Ref
  // reads as null afterwards.
  copy->addComponent<ScoreManager>();
  EXPECT_FALSE(copy);
  EXPECT_EQ(ScoreManager::Instance.get(), &first);
}

}  // namespace
}  // namespace Inkworks
