#include "services/ad_displayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/ads.h"

namespace Inkworks {
namespace {

class AdDisplayerTest : public ::testing::Test {
 protected:
  AdDisplayerTest() {
    coins =
        AdDisplayer::CompleteRewardedAdToEarnCoins.subscribe([this] { events.push_back("coins"); });
    recover = AdDisplayer::CompleteRewardedAdToRecoverLostGame.subscribe(
        [this] { events.push_back("recover"); });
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

}  // namespace
}  // namespace Inkworks
