/*
 * Checks the services that live for the whole run: they survive scene reloads as single instances,
 * app links are filled in once, and sharing builds its message and hands over a picture or a link.
 * The fixture registers a Menu scene that adds the managers on each load, over temporary data and
 * resource folders. Loading only creates the services and the first frame starts them, so several
 * tests set fields between the two. Results are read from the singletons, the kit's last shared
 * item and the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../platform/storage/temp_folder.h"
#include "gameplay/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/kit/share.h"
#include "platform/storage/storage.h"
#include "playerdata/score_manager.h"
#include "scenes/run_long_managers.h"
#include "services/ad_displayer.h"
#include "services/app_info.h"
#include "services/game_services.h"
#include "services/premium_features_manager.h"
#include "services/screenshot_sharer.h"
#include "services/share_ui_controller.h"

namespace Inkworks {
namespace {

class RunLongServicesTest : public ::testing::Test {
 protected:
  RunLongServicesTest() {
    engine.registerScene("Menu", [](platform::World& world) { scenes::AddRunLongManagers(world); });
  }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  // The storage is declared before the engine, so it exists when the engine is built and is still
  // there while the engine is destroyed.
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
  const platform::Ref<AppInfo> info = AppInfo::Instance;
  ASSERT_TRUE(ads && sharer && premium && info);
  // A marker value: if the second load replaced the instance or reset its fields, the 9 would be
  // lost.
  ads->rewardedHearts = 9;

  engine.loadSceneNow("Menu");
  engine.runFrame();
  EXPECT_EQ(AdDisplayer::Instance.get(), ads.get());
  EXPECT_EQ(ScreenshotSharer::Instance.get(), sharer.get());
  EXPECT_EQ(PremiumFeaturesManager::Instance.get(), premium.get());
  EXPECT_EQ(AppInfo::Instance.get(), info.get());
  EXPECT_EQ(AdDisplayer::Instance->rewardedHearts, 9);
  // Each load adds another set of managers, so a count of one shows that the newcomers have gone
  // within a frame, not merely that the instance pointer was kept.
  EXPECT_EQ(engine.world().findObjectsOfType<AdDisplayer>().size(), 1u);
  EXPECT_EQ(engine.world().findObjectsOfType<ScreenshotSharer>().size(), 1u);
  EXPECT_EQ(engine.world().findObjectsOfType<PremiumFeaturesManager>().size(), 1u);
  EXPECT_EQ(engine.world().findObjectsOfType<AppInfo>().size(), 1u);
}

// Starting the scene appends the ids to the bare links. The second pass comes after a reload and
// expects the same strings, so an id added twice, such as id4242, would fail.
TEST_F(RunLongServicesTest, TheAppLinksAreCompletedOnceAtTheFirstStart) {
  engine.loadSceneNow("Menu");
  AppInfo& info = *AppInfo::Instance;  // set with the scene, before it starts
  info.APPSTORE_ID = "42";
  info.BUNDLE_ID = "org.ink";
  info.FACEBOOK_ID = "inkfb";
  info.INSTAGRAM_NAME = "inkgram";
  EXPECT_EQ(info.PLAYSTORE_LINK, "market://details?id=") << "bare until the scene starts";
  for (int load = 0; load < 2; ++load) {
    engine.runFrame();
    EXPECT_EQ(info.APPSTORE_LINK, "itms-apps://itunes.apple.com/app/id42");
    EXPECT_EQ(info.APPSTORE_SHARE_LINK, "https://itunes.apple.com/app/id42");
    EXPECT_EQ(info.PLAYSTORE_LINK, "market://details?id=org.ink");
    EXPECT_EQ(info.PLAYSTORE_SHARE_LINK, "https://play.google.com/store/apps/details?id=org.ink");
    EXPECT_EQ(info.FACEBOOK_LINK, "https://www.facebook.com/inkfb");
    EXPECT_EQ(info.INSTAGRAM_LINK, "https://www.instagram.com/inkgram");
    // SHARE_LINK keeps its bare form here, although the Play Store share link beside it gets the
    // bundle id.
    EXPECT_EQ(info.SHARE_LINK, "https://play.google.com/store/apps/details?id=");
    engine.loadSceneNow("Menu");
  }
}

TEST_F(RunLongServicesTest, TheDesktopOffersSharingButHasNothingToShareYet) {
  engine.loadSceneNow("Menu");
  const ScreenshotSharer& sharer = *ScreenshotSharer::Instance;
  EXPECT_FALSE(sharer.disableSharing) << "a run with a data folder can share";
  EXPECT_FALSE(sharer.RecordedClip());
  EXPECT_FALSE(sharer.CapturedScreenshot());
  EXPECT_TRUE(PremiumFeaturesManager::Instance->enablePremiumFeatures);
}

// The default message uses the level and the app name, and its hashtag drops the spaces, so My
// Game becomes #MyGame. In the custom message each placeholder is replaced wherever it occurs,
// [score] twice here, and [AppLink] brings its own line break.
TEST_F(RunLongServicesTest, TheShareMessageFillsInScoreLevelAndTheApp) {
  engine.loadSceneNow("Menu");
  AppInfo::Instance->APP_NAME = "My Game";
  AppInfo::Instance->BUNDLE_ID = "org.ink";
  engine.runFrame();
  GameManager::SetLevelLoaded(12);
  ScoreManager::Instance->AddScore(35);
  auto& panel = engine.world().createEntity("share").addComponent<ShareUIController>();
  EXPECT_EQ(panel.ConstructShareMessage(),
            "Awesome! I've just completed level 12 in My Game! #MyGame");
  ScreenshotSharer::Instance->shareMessage = "[score] [score] at [level] [AppLink]";
  EXPECT_EQ(panel.ConstructShareMessage(),
            "35 35 at 12 \nhttps://play.google.com/store/apps/details?id=org.ink");
}

TEST_F(RunLongServicesTest, SharingWithNothingToShareOnlySaysWhy) {
  engine.loadSceneNow("Menu");
  auto& panel = engine.world().createEntity("share").addComponent<ShareUIController>();
  // This capture starts after the scene has loaded, so the whole text can be compared with just
  // the two expected lines.
  platform::log::Capture lines;
  panel.SharePNG();
  panel.ShareURL("");
  EXPECT_EQ(lines.text(),
            "[info] SharePNG failed: no captured screenshot.\n"
            "[warning] ShareURL failed: the given URL is invalid.\n");
}

TEST_F(RunLongServicesTest, APictureIsWrittenToTheShareFolderAndItsMessageHandedOn) {
  engine.loadSceneNow("Menu");
  engine.runFrame();
  auto& panel = engine.world().createEntity("share").addComponent<ShareUIController>();
  // A tiny picture set directly on the panel stands for a captured screenshot, so nothing has to
  // be rendered.
  panel.ImgTex = std::make_shared<const platform::Image>(4, 4);
  panel.SharePNG();
  const auto file = data.path() / "share" / "screenshot.png";
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  const auto shared = platform::kit::lastShared();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->file, file);
  EXPECT_EQ(shared->text, panel.ConstructShareMessage());
  EXPECT_NE(engine.world().find("Alert"), nullptr) << "a dialog says where the file is";
}

// With a link the file path stays empty and the text is the link itself, without the message built
// for pictures.
TEST_F(RunLongServicesTest, ALinkIsHandedOnWithoutAFile) {
  engine.loadSceneNow("Menu");
  auto& panel = engine.world().createEntity("share").addComponent<ShareUIController>();
  panel.ShareURL("https://example.org");
  const auto shared = platform::kit::lastShared();
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->file, std::filesystem::path());
  EXPECT_EQ(shared->text, "https://example.org");
}

TEST(GameServicesTest, AKitNotYetInitialisedIsNotSignedInAndDropsScores) {
  platform::Engine engine;
  platform::log::Capture lines;
  EXPECT_FALSE(game_services::IsInitialised());
  EXPECT_FALSE(game_services::IsSignedIn());
  // Without a sign-in the score goes no further than a log line.
  game_services::ReportScore("best", 120);
  EXPECT_TRUE(lines.contains("not signed in"));
}

}  // namespace
}  // namespace Inkworks
