/*
 * Tests when rewarded ads, interstitials and the banner are shown, and which completion events
 * follow. The ad source is switched between none, skipped, watched and house ads, so no real ad is
 * needed. Two kinds of time are in play: the gap between rewarded ads follows a clock the test
 * sets by hand, while the interstitial delay passes as engine frames run. Ended games are raised
 * as events without playing any, and interstitials are counted from the captured log.
 */
#include "services/ad_displayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/ads.h"
#include "platform/storage/storage.h"
#include "playerdata/utilities.h"

namespace Inkworks {
namespace {

using platform::kit::AdSource;

// A local time of one day.
DateTime at(int hour, int minute, int second) {
  return *DateTime::FromCivil(2026, 12, 24, hour, minute, second, DateTimeKind::Local);
}

// Members are built in the order they are declared, so the storage and engine exist before the ad
// component is created in the engine's world. The constructor body runs after all of them and can
// therefore use ads and now.
class AdDisplayerTest : public ::testing::Test {
 protected:
  AdDisplayerTest() {
    AdDisplayer::gameCount = 0;  // a new process starts from none
    coins = AdDisplayer::CompleteRewardedAdToEarnCoins.subscribe(
        [this] { events.emplace_back("coins"); });
    recover = AdDisplayer::CompleteRewardedAdToRecoverLostGame.subscribe(
        [this] { events.emplace_back("recover"); });
    // Reads the member at each call, so a test moves the time just by assigning now.
    ads.clock = [this] { return now; };
  }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
  platform::log::Capture quiet;
  AdDisplayer& ads = engine.world().createEntity("ads").addComponent<AdDisplayer>();
  DateTime now = at(10, 0, 30);
  std::vector<std::string> events;
  // Declared after events, so the subscriptions are destroyed before the list their callbacks
  // write to.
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
  platform::kit::setAdSource(AdSource::InstantSkipped);
  ASSERT_TRUE(ads.CanShowRewardedAd());
  ads.ShowRewardedAdToEarnCoins();
  ads.ShowRewardedAdToRecoverLostGame();
  EXPECT_EQ(events, std::vector<std::string>{});
}

TEST_F(AdDisplayerTest, AnAdWatchedToTheEndRaisesOnlyItsOwnEventOncePerAd) {
  platform::kit::setAdSource(AdSource::InstantWatched);
  EXPECT_TRUE(ads.CanShowRewardedAd());
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(events, std::vector<std::string>{"coins"});
  // 180 seconds is just enough to open the gap again; without this step the next request would be
  // refused and raise nothing.
  now = now.AddSeconds(180);
  ads.ShowRewardedAdToRecoverLostGame();
  now = now.AddSeconds(180);
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(events, (std::vector<std::string>{"coins", "recover", "coins"}));
}

TEST_F(AdDisplayerTest, AListenerMayLeaveFromItsOwnCompletion) {
  platform::kit::setAdSource(AdSource::InstantWatched);
  int grants = 0;
  platform::Subscription once;
  // The callback ends its own subscription while the event is still being raised, and counts after
  // that. The second ad must then leave grants at 1.
  once = AdDisplayer::CompleteRewardedAdToEarnCoins.subscribe([&] {
    once.reset();
    ++grants;
  });
  ads.ShowRewardedAdToEarnCoins();
  now = now.AddSeconds(180);
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(grants, 1);
}

// Ends `games` games, a second apart, and says how many interstitials were shown after each.
std::vector<size_t> interstitialsAfterEachOf(platform::Engine& engine, int games) {
  // The totals run on from game to game and start at zero with each call, because the log capture
  // is local to it.
  std::vector<size_t> shown;
  platform::log::Capture lines;
  for (int game = 0; game < games; ++game) {
    // The first argument alternates, so the counts cover ends of both sorts.
    GameManager::GameEnded.raise(game % 2 == 0, false);
    // 60 frames make up the second between two ends.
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

// With ends at 0, 1, 2, 3, 4 and 5 seconds, the ads of the 2nd and 4th come at 3 and 5. The 6th
// end's ad would come at 7, after the last count at 6, so the total stays at 2.
TEST_F(AdDisplayerTest, AnInterstitialFollowsEverySecondEndedGameTwoSecondsLater) {
  platform::kit::setAdSource(AdSource::InstantWatched);
  engine.runFrame();
  // Shown two seconds after the 2nd and the 4th end, so one second after the 3rd and 5th.
  EXPECT_EQ(interstitialsAfterEachOf(engine, 6), (std::vector<size_t>{0, 0, 1, 1, 2, 2}));
}

// Three ends without an ad leave the counter at 3 instead of dropping them. The fourth finds an ad
// ready, shows it and brings the counter back to 0.
TEST_F(AdDisplayerTest, EndsAreCountedUntilAnInterstitialIsReady) {
  engine.runFrame();
  EXPECT_EQ(interstitialsAfterEachOf(engine, 3), (std::vector<size_t>{0, 0, 0}));
  EXPECT_EQ(AdDisplayer::gameCount, 3);
  platform::kit::setAdSource(AdSource::InstantWatched);
  ads.showInterstitialDelay = 0;
  EXPECT_EQ(interstitialsAfterEachOf(engine, 1), std::vector<size_t>{1}) << "shown at once";
  EXPECT_EQ(AdDisplayer::gameCount, 0);
}

TEST_F(AdDisplayerTest, WithInterstitialsOffEndsAreNotCounted) {
  platform::kit::setAdSource(AdSource::InstantWatched);
  ads.showInterstitialAd = false;
  engine.runFrame();
  EXPECT_EQ(interstitialsAfterEachOf(engine, 4), (std::vector<size_t>{0, 0, 0, 0}));
  EXPECT_EQ(AdDisplayer::gameCount, 0);
}

// Covers the low settings: 0 games per interstitial acts like 1, and a negative delay acts like
// none.
TEST_F(AdDisplayerTest, AFewGamesPerInterstitialOrNoDelayShowItAfterEveryEndAtOnce) {
  platform::kit::setAdSource(AdSource::InstantWatched);
  engine.runFrame();
  const struct {
    int games;
    float delay;
  } cases[] = {{0, 0}, {1, 0}, {1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE("games " + std::to_string(c.games) + ", delay " + std::to_string(c.delay));
    ads.gamesPerInterstitial = c.games;
    ads.showInterstitialDelay = c.delay;
    // A new capture for each case, so the expected 3 does not grow from case to case.
    platform::log::Capture lines;
    for (int game = 0; game < 3; ++game) {
      GameManager::GameEnded.raise(true, false);
      // A single frame per end leaves no room for a delay: an ad that waited would be missing from
      // the count.
      engine.runFrame();
    }
    size_t shown = 0;
    for (size_t found = lines.text().find("interstitial shown"); found != std::string::npos;
         found = lines.text().find("interstitial shown", found + 1)) {
      ++shown;
    }
    EXPECT_EQ(shown, 3u);
    EXPECT_EQ(AdDisplayer::gameCount, 0);
  }
}

TEST_F(AdDisplayerTest, ARewardedAdWaitsForTheGapAfterTheLastRequest) {
  platform::kit::setAdSource(AdSource::InstantSkipped);
  EXPECT_TRUE(ads.CanShowRewardedAd()) << "nothing stored: offered at once";
  ads.ShowRewardedAdToEarnCoins();  // at 10:00:30, skipped: the gap starts all the same
  // The gap runs from 10:00:30 and is counted in whole minutes: 10:03:29 is 2 minutes on and too
  // early, 10:03:30 is 3 and allowed. A clock earlier than the request, 9:59:00, is refused too.
  // The last case repeats 10:03:30 to show that asking at other times changed nothing.
  const struct {
    DateTime clock;
    bool offered;
  } cases[] = {{at(10, 0, 30), false}, {at(10, 3, 29), false}, {at(10, 3, 30), true},
               {at(22, 0, 0), true},   {at(9, 59, 0), false},  {at(10, 3, 30), true}};
  for (const auto& c : cases) {
    now = c.clock;
    EXPECT_EQ(ads.CanShowRewardedAd(), c.offered) << Utilities::TimeText(c.clock);
    // Agrees with the offer here because an ad is ready throughout; this check looks at the time
    // alone.
    EXPECT_EQ(ads.IsRewardedAdLimitTimePast(), c.offered);
  }
  // Only whole minutes count: 2 min 59 s is 2 minutes, short of a 2.5-minute gap.
  ads.rewardedAdLimitTime = 2.5f;
  // 2 whole minutes are below 2.5 and 3 are above it, so the answer changes at the same second as
  // before.
  now = at(10, 3, 29);
  EXPECT_FALSE(ads.IsRewardedAdLimitTimePast());
  now = at(10, 3, 30);
  EXPECT_TRUE(ads.IsRewardedAdLimitTimePast());
  platform::kit::setAdSource(AdSource::None);
  EXPECT_FALSE(ads.CanShowRewardedAd()) << "no ad ready, however long ago";
}

TEST_F(AdDisplayerTest, TheRequestTimeIsStoredAndTheClockSetBackWaitsForIt) {
  platform::kit::setAdSource(AdSource::InstantWatched);
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(Utilities::GetTime(AdDisplayer::LAST_REWARDED_AD_TIME_PPK, {}), at(10, 0, 30));
  now = at(8, 0, 0);  // the device clock set back two hours
  ads.ShowRewardedAdToEarnCoins();
  now = at(10, 3, 29);
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(events, std::vector<std::string>{"coins"}) << "both refused";
  // Three minutes after the first request, but one second after the last refused one. The ad is
  // granted, so a refused request must not move the stored time.
  now = at(10, 3, 30);
  ads.ShowRewardedAdToEarnCoins();
  EXPECT_EQ(events, (std::vector<std::string>{"coins", "coins"}));
}

TEST(AdDisplayerBannerTest, TheBannerGoesUpAtStartOnlyWhenAsked) {
  // Each pass builds its own engine and world, so a banner from one cannot be found in the other.
  for (bool banner : {false, true}) {
    SCOPED_TRACE(banner ? "banner on" : "banner off");
    platform::test::TempFolder data;
    platform::Storage storage{data.path(), data.path()};
    platform::Engine engine;
    platform::log::Capture quiet;
    platform::kit::setAdSource(AdSource::HouseAds);
    auto& ads = engine.world().createEntity("ads").addComponent<AdDisplayer>();
    // Set before the first frame, because the banner is decided when the component starts.
    ads.showBannerAd = banner;
    engine.runFrame();
    // With house ads the banner is an entity in the world, so finding it by name tells whether it
    // is up.
    EXPECT_EQ(engine.world().find("HouseBanner") != nullptr, banner);
  }
}

}  // namespace
}  // namespace Inkworks
