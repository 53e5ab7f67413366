/*
 * Checks when a lost level brings up the rating dialog, by games played or by days passed, and
 * what the answers change. The fixture replaces the requester's clock with a settable time and
 * raises the game's own state events, so no level is really played. Starting a level counts a
 * game, and losing one may open the dialog after a delay. loseAndSeeTheDialog runs that whole path
 * and taps an answer, leaving no alert open for the next loss.
 */
#include "services/rating_requester.h"

#include <gtest/gtest.h>

#include <string>

#include "../platform/storage/temp_folder.h"
#include "../platform/ui/ui_fixture.h"
#include "gameplay/game_manager.h"
#include "platform/core/log.h"
#include "platform/kit/store_review.h"
#include "platform/ui/rect_transform.h"
#include "playerdata/utilities.h"

namespace Inkworks {
namespace {

constexpr int kSettle = 30;
// A day in seconds, the unit AddSeconds takes.
constexpr double kDay = 24.0 * 60 * 60;
// The wait between a loss and the dialog, in frames.
constexpr int kRequestFrames = static_cast<int>(RatingRequester::kRequestDelay * 60);

DateTime installDay() {
  return *DateTime::FromCivil(2026, 12, 1, 9, 0, 0, DateTimeKind::Local);
}

class RatingRequesterTest : public ::testing::Test {
 protected:
  RatingRequesterTest() {
    // The clock is set before the first frame, because the requester stores the install time when
    // it starts. The lambda reads the member on each call, so a test moves time by assigning to
    // now.
    rating.clock = [this] { return now; };
    fixture.engine().runFrame();
  }

  void startLevel() { GameManager::GameStateChanged.raise(GameState::Playing, GameState::Prepare); }
  // Loses the level and says whether the rating dialog came, exactly when it should; answers
  // it with `button` (0 rate, 1 later, 2 never).
  bool loseAndSeeTheDialog(int button = 1) {
    GameManager::GameStateChanged.raise(GameState::GameOver, GameState::Playing);
    // Stops two frames short of the delay to show that the dialog is not early. The settling
    // frames that follow then carry the run past the delay and through the alert's opening.
    fixture.engine().runFrames(kRequestFrames - 2);
    EXPECT_EQ(fixture.world().find("Alert"), nullptr) << "not before the delay";
    fixture.engine().runFrames(kSettle);
    if (fixture.world().find("Alert") == nullptr) {
      return false;
    }
    platform::Transform& pressed =
        *fixture.world().find("Alert")->transform().find("Card/Button" + std::to_string(button));
    platform::Rect area =
        pressed.entity().getComponent<platform::ui::RectTransform>()->canvasRect();
    fixture.tap({area.x + area.width / 2, area.y + area.height / 2});
    fixture.engine().runFrames(kSettle);
    EXPECT_EQ(fixture.world().find("Alert"), nullptr);
    return true;
  }
  int saved(std::string_view key, int fallback) {
    return platform::Storage::current().saves().load(key, fallback);
  }

  platform::test::UiFixture fixture;
  platform::log::Capture quiet;
  DateTime now = installDay();
  // Declared after the fixture because its initialiser creates the entity in the fixture's world.
  RatingRequester& rating = fixture.world().createEntity("Rating").addComponent<RatingRequester>();
};

// The first request comes at game 2 and later ones ten games after the last request, so 2 leads to
// 12 and 12 to 22. Every other loss up to game 23 must stay silent.
TEST_F(RatingRequesterTest, AFreshInstallAsksAtTheSecondGameThenEveryTenth) {
  for (int games = 1; games <= 23; ++games) {
    startLevel();
    ASSERT_EQ(rating.GetGamesPlayed(), games);
    const bool expected = games == 2 || games == 12 || games == 22;
    EXPECT_EQ(loseAndSeeTheDialog(), expected) << "lost at games " << games;
    // The game count at the request is saved, and the next ten games are counted from it.
    if (games == 2) {
      EXPECT_EQ(saved(RatingRequester::LAST_REQUEST_GAMES_PLAYED_PPK, 0), 2);
    }
  }
}

TEST_F(RatingRequesterTest, OnlyALossAsksNeverAWinOrAPause) {
  // Three starts already reach the threshold of two, so a dialog would appear if one of the
  // following events were taken for a loss. The real loss at the end proves that a request was due
  // all along.
  for (int games = 0; games < 3; ++games) {
    startLevel();
  }
  for (GameState state : {GameState::Paused, GameState::PreGameOver, GameState::Prepare}) {
    GameManager::GameStateChanged.raise(state, GameState::Playing);
  }
  GameManager::GameEnded.raise(true, true);
  fixture.engine().runFrames(kRequestFrames + kSettle);
  EXPECT_EQ(fixture.world().find("Alert"), nullptr);
  EXPECT_EQ(rating.GetGamesPlayed(), 3) << "only starts count";
  EXPECT_TRUE(loseAndSeeTheDialog());
}

TEST_F(RatingRequesterTest, TimeBasedWaitsFourteenWholeDaysFromTheFirstRunAndTheLastRequest) {
  rating.requestMode = RequestMode::TimeBased;
  EXPECT_EQ(Utilities::GetTime(RatingRequester::INSTALL_TIMESTAMP_PPK, {}), installDay());
  const struct {
    double days;
    bool asks;
  } cases[] = {{0, false}, {13.99, false}, {14, true}, {20, false}, {27.99, false}, {28, true}};
  for (const auto& c : cases) {
    now = installDay().AddSeconds(c.days * kDay);
    startLevel();
    EXPECT_EQ(loseAndSeeTheDialog(), c.asks) << "day " << c.days;
  }
  now = installDay().AddSeconds(-3 * kDay);  // the clock set back: nothing, and no harm
  EXPECT_FALSE(rating.CanRequestNow());
}

// The storage lives outside the loop while each pass has its own engine, like two runs over one
// save. The second run starts with its clock at day 40 and must still read the time stored on day
// 0.
TEST(RatingRequesterRunsTest, TheFirstRunIsStoredOnceAndKeptByLaterRuns) {
  platform::test::TempFolder data;
  platform::Storage storage{data.path(), data.path()};
  for (double days : {0.0, 40.0}) {
    platform::Engine engine;
    auto& rating = engine.world().createEntity("Rating").addComponent<RatingRequester>();
    rating.clock = [days] { return installDay().AddSeconds(days * kDay); };
    engine.runFrame();
    EXPECT_EQ(rating.GetInstallTime(), installDay()) << "run on day " << days;
  }
}

TEST_F(RatingRequesterTest, AfterNeverTheKitRefusesForGoodWhileGamesStillCount) {
  const struct {
    const char* name;
    int button;
    bool asksAgain;
  } answers[] = {{"later", 1, true}, {"never", 2, false}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    // Ten starts make a request due in both rounds: the first asks at game 10, and the second at
    // game 20, ten after that.
    for (int game = 0; game < 10; ++game) {
      startLevel();
    }
    ASSERT_TRUE(platform::kit::canRequestReview());
    ASSERT_TRUE(loseAndSeeTheDialog(answer.button));
    EXPECT_EQ(platform::kit::canRequestReview(), answer.asksAgain);
  }
  const int before = rating.GetGamesPlayed();
  const int lastRequest = saved(RatingRequester::LAST_REQUEST_GAMES_PLAYED_PPK, 0);
  // Thirty more games would bring requests at 30, 40 and 50 if the kit still allowed them.
  for (int game = 0; game < 30; ++game) {
    startLevel();
    EXPECT_FALSE(loseAndSeeTheDialog());
  }
  EXPECT_EQ(rating.GetGamesPlayed(), before + 30);
  EXPECT_EQ(saved(RatingRequester::LAST_REQUEST_GAMES_PLAYED_PPK, 0), lastRequest)
      << "a refused request is not made, so it records nothing";
}

}  // namespace
}  // namespace Inkworks
