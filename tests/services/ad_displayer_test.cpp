#include "services/ad_displayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/ads.h"

namespace Inkworks {
namespace {

class AdDisplayerTest : public ::testing::Test {
 protected:
  AdDisplayerTest() {
    AdDisplayer::gameCount = 0;  // a new process starts from none
    coins = AdDisplayer::CompleteRewardedAdToEarnCoins.subscribe(
        [this] { events.emplace_back("coins"); });
    recover = AdDisplayer::CompleteRewardedAdToRecoverLostGame.subscribe(
        [this] { events.emplace_back("recover"); });
  }

  platform::Engine engine;
  platform::log::Capture quiet;
  AdDisplayer& ads = engine.world().createEntity("ads").addComponent<AdDisplayer>();
  std::vector<std::string> events;
  platform::Subscription coins;
  platform::Subscription recover;
};

TEST_F(AdDisplayerTest, DefaultsOfferFiveHeartsForAnAd) {
  EXPECT_TRUE(ads.useRewardedAds);
  EXPECT_EQ(ads.rewardedHearts, 5);
}

TEST_F(AdDisplayerTest, NoAdReadyMeansNoOfferAndNoCompletion) {
  EXPECT_FALSE(ads.CanShowRewardedAd());
  ads.ShowRewardedAdToEarnCoins();
  ads.ShowRewardedAdToRecoverLostGame();
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(AdDisplayerTest, ASkippedAdRaisesNothing) {
  platform::kit::setStandInRewardedAds(platform::kit::RewardedAdResult::Skipped);
  ASSERT_TRUE(ads.CanShowRewardedAd());
  ads.ShowRewardedAdToEarnCoins();
  ads.ShowRewardedAdToRecoverLostGame();
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(AdDisplayerTest, AnAdWatchedToTheEndRaisesOnlyItsOwnEventOncePerAd) {
  platform::kit::setStandInRewardedAds(platform::kit::RewardedAdResult::WatchedToTheEnd);
  EXPECT_TRUE(ads.CanShowRewardedAd());
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(events, std::vector<std::string>{"coins"});
  ads.ShowRewardedAdToRecoverLostGame();
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(events, (std::vector<std::string>{"coins", "recover", "coins"}));
}

TEST_F(AdDisplayerTest, AListenerMayLeaveFromItsOwnCompletion) {
  platform::kit::setStandInRewardedAds(platform::kit::RewardedAdResult::WatchedToTheEnd);
  int grants = 0;
  platform::Subscription once;
  once = AdDisplayer::CompleteRewardedAdToEarnCoins.subscribe([&] {
    once.reset();
    ++grants;
  });
  ads.ShowRewardedAdToEarnCoins();
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(grants, 1);
}

// Ends `games` games, a second apart, and says how many interstitials were shown after each.
std::vector<size_t> interstitialsAfterEachOf(platform::Engine& engine, int games) {
  std::vector<size_t> shown;
  platform::log::Capture lines;
  for (int game = 0; game < games; ++game) {
    GameManager::GameEnded.raise(game % 2 == 0, false);
    engine.runFrames(60);
    size_t count = 0;
    for (size_t at = lines.text().find("interstitial shown"); at != std::string::npos;
         at = lines.text().find("interstitial shown", at + 1)) {
      ++count;
    }
    shown.push_back(count);
  }
  return shown;
}

TEST_F(AdDisplayerTest, AnInterstitialFollowsEverySecondEndedGameTwoSecondsLater) {
  platform::kit::setStandInInterstitialAds(true);
  engine.runFrame();
  // Shown two seconds after the 2nd and the 4th end, so one second after the 3rd and 5th.
  EXPECT_EQ(interstitialsAfterEachOf(engine, 6), (std::vector<size_t>{0, 0, 1, 1, 2, 2}));
}

TEST_F(AdDisplayerTest, EndsAreCountedUntilAnInterstitialIsReady) {
  engine.runFrame();
  EXPECT_EQ(interstitialsAfterEachOf(engine, 3), (std::vector<size_t>{0, 0, 0}));
  EXPECT_EQ(AdDisplayer::gameCount, 3);
  platform::kit::setStandInInterstitialAds(true);
  ads.showInterstitialDelay = 0;
  EXPECT_EQ(interstitialsAfterEachOf(engine, 1), std::vector<size_t>{1}) << "shown at once";
  EXPECT_EQ(AdDisplayer::gameCount, 0);
}

TEST_F(AdDisplayerTest, WithInterstitialsOffEndsAreNotCounted) {
  platform::kit::setStandInInterstitialAds(true);
  ads.showInterstitialAd = false;
  engine.runFrame();
  EXPECT_EQ(interstitialsAfterEachOf(engine, 4), (std::vector<size_t>{0, 0, 0, 0}));
  EXPECT_EQ(AdDisplayer::gameCount, 0);
}

}  // namespace
}  // namespace Inkworks
