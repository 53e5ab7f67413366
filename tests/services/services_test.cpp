#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/storage/storage.h"
#include "scenes/run_long_managers.h"
#include "services/ad_displayer.h"
#include "services/game_services.h"
#include "services/outward_links.h"
#include "services/premium_features_manager.h"
#include "services/screenshot_sharer.h"

namespace Inkworks {
namespace {

class RunLongServicesTest : public ::testing::Test {
 protected:
  RunLongServicesTest() {
    engine.registerScene("Menu", [](platform::World& world) { scenes::AddRunLongManagers(world); });
  }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;
  platform::log::Capture quiet;  // the temporary resource folder holds no sounds
};

TEST_F(RunLongServicesTest, EverySceneLoadKeepsTheFirstOfEachService) {
  engine.loadSceneNow("Menu");
  engine.runFrame();
  const platform::Ref<AdDisplayer> ads = AdDisplayer::Instance;
  const platform::Ref<ScreenshotSharer> sharer = ScreenshotSharer::Instance;
  const platform::Ref<PremiumFeaturesManager> premium = PremiumFeaturesManager::Instance;
  ASSERT_TRUE(ads && sharer && premium);
  ads->rewardedHearts = 9;

  engine.loadSceneNow("Menu");
  engine.runFrame();
  EXPECT_EQ(AdDisplayer::Instance.get(), ads.get());
  EXPECT_EQ(ScreenshotSharer::Instance.get(), sharer.get());
  EXPECT_EQ(PremiumFeaturesManager::Instance.get(), premium.get());
  EXPECT_EQ(AdDisplayer::Instance->rewardedHearts, 9);
  EXPECT_EQ(engine.world().findObjectsOfType<AdDisplayer>().size(), 1u);
  EXPECT_EQ(engine.world().findObjectsOfType<ScreenshotSharer>().size(), 1u);
  EXPECT_EQ(engine.world().findObjectsOfType<PremiumFeaturesManager>().size(), 1u);
}

TEST_F(RunLongServicesTest, TheDesktopOffersNoSharingAndNothingToShare) {
  engine.loadSceneNow("Menu");
  const ScreenshotSharer& sharer = *ScreenshotSharer::Instance;
  EXPECT_TRUE(sharer.disableSharing);
  EXPECT_FALSE(sharer.RecordedClip());
  EXPECT_FALSE(sharer.CapturedScreenshot());
  EXPECT_TRUE(PremiumFeaturesManager::Instance->enablePremiumFeatures);
}

TEST(GameServicesTest, TheDesktopIsNeverSignedInAndReportsNoScore) {
  platform::Engine engine;
  platform::log::Capture lines;
  EXPECT_FALSE(GameServices::IsInitialised());
  EXPECT_FALSE(GameServices::IsSignedIn());
  GameServices::ReportScore("best", 120);
  EXPECT_TRUE(lines.contains("not signed in"));
}

TEST(OutwardLinksTest, EachLinkSaysInOneLineWhereItWouldLead) {
  const struct {
    std::function<void()> open;
    const char* says;
  } links[] = {{OutwardLinks::OpenInstagram, "Instagram"},
               {OutwardLinks::RateMyApps, "rating"},
               {OutwardLinks::OpenOurWebsite, "web page"},
               {OutwardLinks::MoreGames, "more-games"},
               {OutwardLinks::HowToPlay, "tutorial"}};
  for (const auto& link : links) {
    platform::log::Capture lines;
    link.open();
    EXPECT_TRUE(lines.contains(link.says)) << lines.text();
    EXPECT_EQ(std::count(lines.text().begin(), lines.text().end(), '\n'), 1) << lines.text();
  }
}

}  // namespace
}  // namespace Inkworks
