/*
 * Plays small levels to a win or a loss and checks what the play scene's screens show, pay out and
 * save. Each screen test calls start(), which builds a session through dressScene() and keeps the
 * manager of the screens; screens() can be used only after that. Time passes only by running
 * frames, so delays are checked by looking shortly before and shortly after the moment they end.
 * Results are read from named entities, the coin and score singletons, the saves and the engine's
 * count of scene loads.
 */
#include "playscene/gameplay_ui_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../gameplay/session_fixture.h"
#include "level/level_manager.h"
#include "menu/level_scroller.h"
#include "platform/kit/ads.h"
#include "platform/render/image.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "playscene/qoz_baut_love_bonus_end_game.h"
#include "scenes/play_screens.h"
#include "services/ad_displayer.h"
#include "services/premium_features_manager.h"
#include "services/screenshot_sharer.h"

namespace Inkworks::test {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr const char* kLevelScene = "Level";

// The play scene's real screens over the miniature session, in a scene of its own name so that
// a reload can be seen; the reload builds an empty scene.
class ScreensTest : public SessionFixture {
 public:
  ScreensTest() {
    engine.registerScene(kLevelScene, [](platform::World&) {});
    engine.registerScene("FirstScene", [](platform::World&) {});
    EXPECT_TRUE(engine.loadSceneNow(kLevelScene));
    // Two levels give level 1 a successor and make level 2 the last one, which the next-level test
    // relies on.
    writeLevels({catAndMouse(1, {-1, 0}, {1, 0}), catAndMouse(2, {-1, 0}, {1, 0})});
  }
  // The ad source is set through a free function and not held by the fixture, so a test that
  // turned ads on must not leave them on for the next.
  ~ScreensTest() override { platform::kit::setAdSource(platform::kit::AdSource::None); }

  GameplayUIManager& start(int level, int heartsPerWin = 1) {
    // Must be stored before the session starts, because dressScene() copies it into the game
    // manager while the scene is being built.
    heartsPerWin_ = heartsPerWin;
    startSession(level);
    return *screens_;
  }

  GameplayUIManager& screens() { return *screens_; }
  int coins() { return CoinManager::Instance->Coins(); }
  int score() { return ScoreManager::Instance->Score(); }
  std::int64_t heartsWon() {
    return storage.saves().load(GameplayUIManager::HEARTS_WON_KEY, std::int64_t{0});
  }
  void runSeconds(float seconds) {
    // Rounding keeps a product that falls just short of a whole number from losing a frame: 0.95
    // seconds are 57 frames, 1.05 seconds are 63.
    engine.runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
  }
  // An entity that does not exist counts as not shown, and so does one that is hidden through its
  // parent. A check for false therefore does not prove that the entity was built.
  bool shown(const char* name) {
    auto found = named(name);
    return !found.empty() && found.front()->activeInHierarchy();
  }
  // The entity must exist and carry a label, as neither is checked here.
  std::string text(const char* name) {
    return named(name).front()->getComponent<platform::ui::Label>()->text();
  }
  // Ends the level after a first line, as the characters would.
  void win() {
    tap({0, 3});
    engine.runFrames(3);
    session().Menang();
  }
  void lose() {
    tap({0, 3});
    engine.runFrames(3);
    session().GameOver();
  }
  uint64_t loads() const { return engine.sceneLoadCount(); }
  // The picture belongs to level 1, and the tests that need it write it before start().
  void addHintPicture() {
    std::filesystem::create_directories(resources / "Hints");
    ASSERT_TRUE(
        platform::savePng(platform::Image(4, 4, {1, 0, 1, 1}), resources / "Hints/hint1.png"));
  }

 protected:
  void dressScene(platform::World& world, platform::Entity& sessionEntity,
                  Qoz_ColorPicker_GameScene&) override {
    platform::Entity& services = world.createEntity("Services");
    services.addComponent<AdDisplayer>();
    services.addComponent<PremiumFeaturesManager>();
    services.addComponent<ScreenshotSharer>();
    auto& manager = *sessionEntity.getComponent<GameManager>();
    manager.heartsPerWin = heartsPerWin_;
    // Runs anew for each session, so screens_ points at the latest one's manager, and a reference
    // kept from an earlier start() must not be used after its scene is unloaded.
    screens_ = &scenes::AddPlayScreens(world, manager).manager;
  }

 private:
  int heartsPerWin_ = 1;
  GameplayUIManager* screens_ = nullptr;
};

TEST(GameplayUIManagerPackTest, NextLevelOpensTheMenuOnThePackHoldingIt) {
  // A pack holds six levels, and the cases sit on its edges: 6 still belongs to the pack that
  // starts at 1, while 7 starts the next. Level 600 is the last of its pack, so its first is 600 -
  // 5 = 595, and 601 opens a new one.
  const std::vector<std::pair<int, int>> cases = {{1, 1},   {6, 1},     {7, 7},    {12, 7},
                                                  {13, 13}, {600, 595}, {601, 601}};
  for (const auto& [level, first] : cases) {
    EXPECT_EQ(GameplayUIManager::PackFirstLevel(level), first) << "level " << level;
  }
}

// The first two values are saved before the session starts; reward is the number of hearts the win
// must then pay.
struct AwardCase {
  const char* name;
  bool solvedBefore;
  int hintsBought;
  int reward;
};

TEST_F(ScreensTest, AWinAwardsHeartsTallyAndScoreByHowTheLevelWasWon) {
  const std::vector<AwardCase> cases = {
      {"first win, no hint ever", false, 0, 3},
      {"first win after a hint", false, 1, 2},
      {"a replay", true, 0, 1},
  };
  for (const AwardCase& award : cases) {
    SCOPED_TRACE(award.name);
    storage.saves().save(LevelManager::LEVELSOLVED_KEY, award.solvedBefore ? "1" : "");
    storage.saves().save(GameManager::HintUsedKey(1), award.hintsBought);
    // The saves outlive each round, so without this reset the second round would find 3 + 2 = 5
    // hearts in the tally instead of 2.
    storage.saves().save(GameplayUIManager::HEARTS_WON_KEY, std::int64_t{0});
    // Read before the session starts, because the label must show the best score from before this
    // win.
    const auto bestBefore = storage.saves().load(ScoreManager::HIGHSCORE, std::int64_t{0});
    start(1);
    const int coinsBefore = coins();
    win();
    // Taken before any further frame runs, so that the difference checked below is the hearts'
    // share alone: three hearts add 30 points.
    const int inkScore = score();
    runSeconds(2.5f);
    EXPECT_EQ(text("Score"), "Score: " + std::to_string(score()));
    EXPECT_EQ(text("Best"), std::to_string(bestBefore)) << "the best score as it was on arrival";
    EXPECT_EQ(coins(), coinsBefore + award.reward);
    EXPECT_EQ(heartsWon(), award.reward);
    EXPECT_EQ(score(), inkScore + award.reward * 10);
    EXPECT_EQ(named("Bonus").front()->getComponent<Qoz_BAUT_LoveBonusEndGame>()->bonus,
              award.reward);
    EXPECT_EQ(screens().ShownScreen(), GameplayUIManager::Screen::Win);
    EXPECT_TRUE(shown("Next"));
    EXPECT_FALSE(shown("Retry"));
    engine.world().unloadScene();
  }
}

TEST_F(ScreensTest, WithoutAWinAwardTheWinScreenStillComesTwoSecondsAfterTheWin) {
  // With no hearts to pay there is no payout to wait for, yet the screen must keep its delay: it
  // is still hidden after 117 frames and shown after 123, on either side of 120.
  start(1, 0);
  const int coinsBefore = coins();
  win();
  runSeconds(1.95f);
  EXPECT_FALSE(shown("GameEnd"));
  runSeconds(0.1f);
  EXPECT_TRUE(shown("GameEnd"));
  EXPECT_EQ(coins(), coinsBefore);
  EXPECT_EQ(heartsWon(), 0);
}

TEST_F(ScreensTest, ALossShowsTheRetryScreenAfterOneSecond) {
  start(1);
  lose();
  // Stops at frame 57 and then at frame 63, on either side of the sixty frames that make up the
  // second.
  runSeconds(0.95f);
  EXPECT_FALSE(shown("GameEnd"));
  runSeconds(0.1f);
  EXPECT_EQ(screens().ShownScreen(), GameplayUIManager::Screen::Loss);
  EXPECT_TRUE(shown("Retry"));
  EXPECT_TRUE(shown("LossTitle"));
  EXPECT_FALSE(shown("Next"));
}

TEST_F(ScreensTest, TheRewardComesHeartByHeartAndASceneLoadCutsItShort) {
  start(1);
  const int coinsBefore = coins();
  win();
  runSeconds(1.0f);
  EXPECT_EQ(coins(), coinsBefore + 1) << "the first heart comes at once";
  runSeconds(0.25f);
  EXPECT_EQ(coins(), coinsBefore + 2);
  // The load comes when two of the three hearts are paid, and the third must not follow. The tally
  // still reads 3, so it cannot be counted up along with the coins.
  engine.loadScene(kLevelScene);
  runSeconds(1.0f);
  EXPECT_EQ(coins(), coinsBefore + 2);
  EXPECT_EQ(heartsWon(), 3) << "the tally holds the whole reward";
}

TEST_F(ScreensTest, TheHintAlertShowsOnceAnInstallation) {
  addHintPicture();
  start(1);
  screens().ShowHint();
  EXPECT_EQ(screens().OpenAlerts(), std::vector<std::string>{"hint"});
  EXPECT_FALSE(shown("Hint"));
  screens().HideHintAlert();
  runSeconds(1.0f);
  EXPECT_TRUE(screens().OpenAlerts().empty());
  engine.world().unloadScene();

  // The new session uses the same saves, which is how it knows that the alert has been seen. The
  // hint now costs its one heart without an alert.
  start(1);
  const int coinsBefore = coins();
  screens().ShowHint();
  EXPECT_TRUE(screens().OpenAlerts().empty());
  EXPECT_EQ(coins(), coinsBefore - 1);
}

TEST_F(ScreensTest, TheFirstRetryReloadsOnlyOnceItsAlertIsClosedAndLaterOnesAtOnce) {
  start(1);
  ScoreManager::Instance->AddScore(40);
  const uint64_t before = loads();
  screens().Retry();
  // The score is cleared by the call itself, while the reload waits until the alert has been
  // closed and a little longer.
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(screens().OpenAlerts(), std::vector<std::string>{"retry"});
  runSeconds(1.0f);
  EXPECT_EQ(loads(), before) << "waits for the alert";
  screens().HideRetryAlert();
  runSeconds(0.1f);
  EXPECT_EQ(loads(), before);
  runSeconds(1.0f);
  EXPECT_EQ(loads(), before + 1);

  // Starting a session adds nothing to the load count, so the step from before + 1 to before + 2
  // is the second retry's own, one frame after the call.
  start(1);
  screens().Retry();
  engine.runFrame();
  EXPECT_EQ(loads(), before + 2);
}

TEST_F(ScreensTest, TooFewHeartsOpenTheShortageAlertAndSpendNothing) {
  addHintPicture();
  start(1);
  CoinManager::Instance->SetCoins(0);
  ScoreManager::Instance->AddScore(40);
  const uint64_t before = loads();
  // Both purchases must be refused alike. The alert is closed and given a second to go away, so
  // that the second round begins with none open.
  for (auto buy : {&GameplayUIManager::Retry, &GameplayUIManager::ShowHint}) {
    (screens().*buy)();
    EXPECT_EQ(screens().OpenAlerts(), std::vector<std::string>{"heartShortage"});
    screens().HideHeartShortageAlert();
    runSeconds(1.0f);
    EXPECT_TRUE(screens().OpenAlerts().empty());
  }
  EXPECT_EQ(coins(), 0);
  // A retry that went through would have set the score to 0, so the 40 points show that it was
  // refused before it changed anything.
  EXPECT_EQ(score(), 40);
  EXPECT_EQ(loads(), before);
  EXPECT_TRUE(shown("Hint"));
  EXPECT_EQ(storage.saves().load(GameManager::HintUsedKey(1), 0), 0);
}

TEST_F(ScreensTest, NextLevelMovesOnInItsPackAndTheLastLevelOffersNone) {
  start(1);
  win();
  runSeconds(2.5f);
  EXPECT_TRUE(shown("NextHolder"));
  const uint64_t before = loads();
  screens().NextLevel();
  // The level number and the pack, whose first level is 1 for level 2, change with the call. The
  // load follows later, between 6 and 12 frames after it.
  EXPECT_EQ(GameManager::LevelLoaded(), 2);
  EXPECT_EQ(LevelScroller::levelSnapped, 1);
  runSeconds(0.1f);
  EXPECT_EQ(loads(), before);
  runSeconds(0.1f);
  EXPECT_EQ(loads(), before + 1);

  start(2);
  win();
  runSeconds(2.5f);
  EXPECT_TRUE(shown("GameEnd"));
  EXPECT_FALSE(shown("NextHolder"));
}

TEST_F(ScreensTest, ARewardedAdPaysOnceAVisitAndLeavesTallyAndScoreAlone) {
  platform::kit::setAdSource(platform::kit::AdSource::InstantWatched);
  start(1);
  engine.runFrame();
  ASSERT_TRUE(shown("WatchRewardedAd"));
  const int coinsBefore = coins();
  // Goes through the button's click event, so the wiring from the button to the manager is tested
  // as well. The assertion above makes sure that the button is there.
  named("WatchRewardedAd").front()->getComponent<platform::ui::Button>()->onClick().invoke();
  EXPECT_TRUE(screens().HasWatchedAd());
  runSeconds(1.05f);
  EXPECT_EQ(coins(), coinsBefore + 5);
  EXPECT_EQ(named("Bonus").front()->getComponent<Qoz_BAUT_LoveBonusEndGame>()->bonus, 5);
  EXPECT_EQ(heartsWon(), 0);
  EXPECT_EQ(score(), 0);
  EXPECT_FALSE(shown("WatchRewardedAd")) << "an ad is still ready, but this visit was paid";
}

TEST_F(ScreensTest, WithoutPremiumFeaturesNeitherTheAdOfferNorTheSharePanelAppears) {
  platform::kit::setAdSource(platform::kit::AdSource::InstantWatched);
  // The round with premium on is the control: it proves that both the offer and the panel appear
  // in this setup, so their absence in the other round is due to the flag alone.
  for (bool premium : {true, false}) {
    SCOPED_TRACE(premium ? "premium on" : "premium off");
    start(1);
    PremiumFeaturesManager::Instance->enablePremiumFeatures = premium;
    // Sharing has a switch of its own, which must be off here or it could hide the panel in both
    // rounds.
    ScreenshotSharer::Instance->disableSharing = false;
    engine.runFrame();
    EXPECT_EQ(shown("WatchRewardedAd"), premium);
    lose();
    // One second brings the loss screen, and the rest leaves time for the share panel to follow.
    runSeconds(1.0f + 0.65f);
    EXPECT_EQ(shown("ShareUI"), premium);
    engine.world().unloadScene();
  }
}

}  // namespace
}  // namespace Inkworks::test
