/*
 * Runs the desktop ad sources frame by frame and checks when an ad is ready, when it can be closed
 * and when it pays. The fixture selects house ads with one made-up ad, counts reward events and
 * works the drawn panel through its close button. An ad has to load before it can be shown, and
 * the next one loads after the close, so tests let the loading time pass before each show. The
 * remaining tests use a bare engine to cover the sources that draw nothing and the environment
 * variable that picks a source at the start of a run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "platform/core/log.h"
#include "platform/kit/ads.h"
#include "platform/ui/rect_transform.h"

namespace platform::kit {
namespace {

// Assumes 60 frames a second. The extra frame carries the clock past the moment in question, which
// a cut-off fraction could otherwise miss: 0.5 s gives 31 frames.
int framesFor(float seconds) {
  return static_cast<int>(seconds * 60) + 1;
}

class HouseAdsTest : public ::testing::Test {
 protected:
  // Has to follow the creation of the fixture's engine, since a new run takes its source from the
  // environment. The body runs after the members are built, which ensures that.
  HouseAdsTest() {
    setAdSource(AdSource::HouseAds);
    setHouseAds([] {
      return std::vector<HouseAd>{
          {.title = "Play more", .line = "Our packs", .accent = {1, 0.5f, 0, 1}, .pictures = {}}};
    });
    completion = rewardedAdCompleted().subscribe(
        [this](const std::string&, const std::string&) { ++completions; });
  }

  void loadAds() { fixture.engine().runFrames(framesFor(kHouseAdLoadSeconds)); }

  Transform* find(const std::string& path) {
    Entity* canvas = fixture.world().find("HouseAd");
    return canvas != nullptr ? canvas->transform().find(path) : nullptr;
  }
  // The button may exist but be hidden during a countdown, so being active counts and not just
  // being found.
  bool closeShown() {
    Transform* close = find("Card/Close");
    return close != nullptr && close->entity().activeInHierarchy();
  }
  void pressClose() {
    Transform* close = find("Card/Close");
    ASSERT_NE(close, nullptr);
    Rect area = close->entity().getComponent<ui::RectTransform>()->canvasRect();
    fixture.tap({area.x + area.width / 2, area.y + area.height / 2});
  }

  test::UiFixture fixture;
  log::Capture quiet;
  int completions = 0;
  // Last of the members, so it is destroyed first, while the counter its callback changes still
  // exists.
  Subscription completion;
};

TEST_F(HouseAdsTest, AnAdIsReadyOnlyOnceLoadedAndNotWhileOneIsUp) {
  EXPECT_FALSE(isRewardedAdReady());
  EXPECT_FALSE(isInterstitialAdReady());
  loadAds();
  ASSERT_TRUE(isRewardedAdReady());
  ASSERT_TRUE(isInterstitialAdReady());
  showInterstitialAd();
  fixture.engine().runFrame();
  EXPECT_NE(fixture.world().find("HouseAd"), nullptr);
  // The rewarded ad had loaded before, so it is the open interstitial that makes it unavailable.
  EXPECT_FALSE(isRewardedAdReady()) << "one full-screen ad at a time";
  showRewardedAd();  // refused: closing the interstitial below must leave no panel up
  fixture.engine().runFrames(framesFor(kInterstitialSeconds));
  pressClose();
  EXPECT_EQ(fixture.world().find("HouseAd"), nullptr);
  EXPECT_FALSE(isInterstitialAdReady()) << "the next one loads after the close";
  loadAds();
  EXPECT_TRUE(isInterstitialAdReady());
}

TEST_F(HouseAdsTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
  loadAds();
  showInterstitialAd();
  // Stops ten frames short of the count that passes the countdown. The ten frames run afterwards
  // make up the difference, so the button must appear within that short window.
  fixture.engine().runFrames(framesFor(kInterstitialSeconds) - 10);
  EXPECT_FALSE(closeShown());
  fixture.engine().runFrames(10);
  EXPECT_TRUE(closeShown());
  pressClose();
  EXPECT_EQ(fixture.world().find("HouseAd"), nullptr);
  EXPECT_EQ(completions, 0) << "an interstitial pays nothing";
}

TEST_F(HouseAdsTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
  const struct {
    const char* name;
    // Seconds, turned into frames below without the extra one: 0.5 gives 30. The later cases lie
    // just before and just after the full length, to pin down where the reward starts.
    float watched;
    int pays;
  } cases[] = {{"closed soon after it opened", 0.5f, 0},
               {"closed a moment before the end", kRewardedAdSeconds - 0.2f, 0},
               {"watched to the end", kRewardedAdSeconds + 0.1f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture and its subscription serve all three cases, so the count starts over for each.
    completions = 0;
    loadAds();
    ASSERT_TRUE(isRewardedAdReady());
    showRewardedAd();
    fixture.engine().runFrames(static_cast<int>(c.watched * 60));
    ASSERT_TRUE(closeShown()) << "a rewarded ad may always be left";
    pressClose();
    // Another 61 frames give a late or repeated reward time to arrive before counting.
    fixture.engine().runFrames(framesFor(1));
    EXPECT_EQ(completions, c.pays);
    EXPECT_EQ(fixture.world().find("HouseAd"), nullptr);
  }
}

TEST_F(HouseAdsTest, TheBannerSitsAtItsPositionAndMovesWhenShownElsewhere) {
  const Vector2 screen{1080, 1920};
  // Looks the banner up afresh on each call, so it works whether a second show moves the existing
  // banner or builds another.
  auto strip = [&] {
    Entity* banner = fixture.world().find("HouseBanner");
    EXPECT_NE(banner, nullptr);
    return banner->transform()
        .find("Strip")
        ->entity()
        .getComponent<ui::RectTransform>()
        ->canvasRect();
  };
  showBannerAd(BannerPosition::Bottom);
  fixture.engine().runFrame();
  Rect bottom = strip();
  // Canvas y grows upwards: the bottom banner starts at 0, while the upper one ends at the screen
  // height of 1920.
  EXPECT_EQ(bottom.y, 0);
  EXPECT_EQ(bottom.width, screen.x);
  showBannerAd(BannerPosition::TopRight);
  fixture.engine().runFrame();
  Rect corner = strip();
  EXPECT_EQ(corner.y + corner.height, screen.y);
  EXPECT_EQ(corner.x + corner.width, screen.x);
  EXPECT_LT(corner.width, screen.x);
}

TEST(AdSourceTest, EveryOtherSourceAnswersAtOnceOrNever) {
  const struct {
    AdSource source;
    bool ready;
    int pays;
  } cases[] = {{AdSource::None, false, 0},
               {AdSource::InstantWatched, true, 1},
               {AdSource::InstantSkipped, true, 0}};
  for (const auto& c : cases) {
    Engine engine;
    log::Capture lines;
    setAdSource(c.source);
    int completions = 0;
    Subscription counted = rewardedAdCompleted().subscribe(
        [&](const std::string&, const std::string&) { ++completions; });
    // A second round without any frames in between shows that the instant sources are ready again
    // at once. A source that pays gives 2 completions in total.
    for (int ad = 0; ad < 2; ++ad) {
      EXPECT_EQ(isRewardedAdReady(), c.ready);
      EXPECT_EQ(isInterstitialAdReady(), c.ready);
      showRewardedAd();
      showInterstitialAd();
    }
    EXPECT_EQ(completions, 2 * c.pays);
    EXPECT_EQ(engine.world().find("HouseAd"), nullptr) << "nothing drawn";
    if (c.source == AdSource::None) {
      // The first and last occurrence are at the same place when the line stands once; a second
      // one would move the last further on.
      EXPECT_EQ(lines.text().find("no rewarded ad ready"),
                lines.text().rfind("no rewarded ad ready"))
          << "said once per run";
    }
  }
}

TEST(AdSourceTest, TheEnvironmentChoosesTheSource) {
  // The argument passed below is the fallback. An unknown word, an empty value and an unset
  // variable all return it, and "READY" shows that case matters.
  const struct {
    const char* value;
    AdSource source;
  } cases[] = {{"on", AdSource::HouseAds},          {"off", AdSource::None},
               {"ready", AdSource::InstantWatched}, {"skip", AdSource::InstantSkipped},
               {"READY", AdSource::HouseAds},       {"", AdSource::HouseAds},
               {nullptr, AdSource::HouseAds}};
  for (const auto& c : cases) {
    if (c.value != nullptr) {
      setenv("INKWORKS_ADS", c.value, 1);
    } else {
      unsetenv("INKWORKS_ADS");
    }
    EXPECT_EQ(adSourceOfTheEnvironment(AdSource::HouseAds), c.source)
        << (c.value != nullptr ? c.value : "(unset)");
  }
  setenv("INKWORKS_ADS", "ready", 1);
  {
    Engine engine;
    EXPECT_TRUE(isRewardedAdReady()) << "every run starts from the environment";
  }
  // Must come before the next engine is created, because the variable is read for the new run.
  unsetenv("INKWORKS_ADS");
  Engine engine;
  log::Capture quiet;
  EXPECT_FALSE(isRewardedAdReady()) << "and without it, with none";
}

}  // namespace
}  // namespace platform::kit
