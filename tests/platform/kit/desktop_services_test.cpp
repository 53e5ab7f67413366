#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/ads.h"
#include "platform/kit/game_service.h"

namespace platform::kit {
namespace {

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

std::optional<RewardedAdResult> showOne() {
  std::optional<RewardedAdResult> ended;
  showRewardedAd([&ended](RewardedAdResult result) {
    EXPECT_FALSE(ended) << "an ad reports how it ended once";
    ended = result;
  });
  return ended;
}

TEST(DesktopServicesTest, AnswersNoToEverythingAndSaysWhyOncePerRun) {
  for (int run = 0; run < 2; ++run) {
    Engine engine;
    log::Capture lines;
    for (int frame = 0; frame < 3; ++frame) {
      EXPECT_FALSE(isRewardedAdReady());
      EXPECT_EQ(showOne(), RewardedAdResult::Skipped);
      EXPECT_FALSE(isGameServiceInitialised());
      EXPECT_FALSE(isSignedIn());
      reportScore("best", 42);
    }
    EXPECT_EQ(countOf(lines.text(), "no rewarded ad ready"), 1u) << "run " << run;
    EXPECT_EQ(countOf(lines.text(), "not signed in"), 1u) << "run " << run;
  }
}

TEST(DesktopServicesTest, AStandInAdIsReadyAndEndsAsToldForItsRunOnly) {
  for (const RewardedAdResult ending :
       {RewardedAdResult::WatchedToTheEnd, RewardedAdResult::Skipped}) {
    {
      Engine engine;
      setStandInRewardedAds(ending);
      log::Capture lines;
      EXPECT_TRUE(isRewardedAdReady());
      EXPECT_EQ(showOne(), ending);
      EXPECT_EQ(showOne(), ending) << "ready again at once";
      EXPECT_EQ(lines.text(), "");
    }
    Engine next;
    log::Capture quiet;
    EXPECT_FALSE(isRewardedAdReady()) << "the stand-in belongs to the run that set it";
  }
}

TEST(DesktopServicesTest, TheEnvironmentChoosesTheStandInAd) {
  const struct {
    const char* value;
    std::optional<RewardedAdResult> ending;
  } cases[] = {{"ready", RewardedAdResult::WatchedToTheEnd},
               {"skip", RewardedAdResult::Skipped},
               {"READY", std::nullopt},
               {"", std::nullopt},
               {nullptr, std::nullopt}};
  for (const auto& c : cases) {
    if (c.value != nullptr) {
      setenv("INKWORKS_ADS", c.value, 1);
    } else {
      unsetenv("INKWORKS_ADS");
    }
    Engine engine;
    log::Capture quiet;
    const std::string name = c.value != nullptr ? c.value : "(unset)";
    EXPECT_EQ(isRewardedAdReady(), c.ending.has_value()) << name;
    if (c.ending) {
      EXPECT_EQ(showOne(), c.ending) << name;
    }
  }
  unsetenv("INKWORKS_ADS");
}

}  // namespace
}  // namespace platform::kit
