/*
 * Plays a short losing session and then drives the real share panel through its buttons, checking
 * what was recorded, what is previewed and what the panel shows while a GIF is exported. The
 * fixture puts the sharer and the play screens into the scene, and startLevel, lose and runSeconds
 * bring a test to the moment it inspects. The sharer is reached through its static Instance and
 * outlives scene loads, so its picture and clip carry over from one session to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "../gameplay/session_fixture.h"
#include "platform/core/log.h"
#include "platform/kit/clip_player.h"
#include "platform/kit/clip_recorder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "scenes/play_screens.h"
#include "services/premium_features_manager.h"
#include "services/screenshot_sharer.h"
#include "services/share_ui_controller.h"

namespace Inkworks::test {
namespace {

constexpr int kFramesPerSecond = 60;

// The play scene's real screens and share panel over the miniature session (270 x 480).
class SharerTest : public SessionFixture {
 public:
  SharerTest() {
    engine.registerScene("Level", [](platform::World&) {});
    EXPECT_TRUE(engine.loadSceneNow("Level"));
    writeLevels({catAndMouse(1, {-1, 0}, {1, 0})});
  }

  // The format is stored before the session starts because dressScene reads it while the scene is
  // being built.
  void startLevel(SharedImageType format) {
    format_ = format;
    startSession(1);
    engine.runFrame();
  }
  // GameOver is called directly, so the end falls on a known frame and the waits after it can be
  // counted from there.
  void lose() {
    tap({0, 3});
    engine.runFrames(3);
    session().GameOver();
  }
  // Time is counted in frames at 60 a second: 0.4 s is 24 frames. Rounding keeps a product just
  // below a whole number from losing a frame.
  void runSeconds(float seconds) {
    engine.runFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
  }
  ScreenshotSharer& sharer() { return *ScreenshotSharer::Instance; }
  ShareUIController& panel() {
    return *named("ShareUI").front()->getComponent<ShareUIController>();
  }
  // An entity that does not exist counts as not shown, so this may be asked before the panel is
  // there. The helpers that take a path need both the panel and the piece to exist.
  bool shown(const char* name) {
    auto found = named(name);
    return !found.empty() && found.front()->activeInHierarchy();
  }
  // A piece of the share panel, by its path under the panel.
  platform::Entity& part(const std::string& path) {
    return named("ShareUI").front()->transform().find(path)->entity();
  }
  bool partShown(const std::string& path) { return part(path).activeInHierarchy(); }
  void click(const std::string& path) {
    part(path).getComponent<platform::ui::Button>()->onClick().invoke();
  }

 protected:
  void dressScene(platform::World& world, platform::Entity& sessionEntity,
                  Qoz_ColorPicker_GameScene&) override {
    platform::Entity& services = world.createEntity("Services");
    services.addComponent<PremiumFeaturesManager>();
    // With no Instance set yet, the component just added takes the format; otherwise the surviving
    // one does, since setting it on the new copy would have no effect on the run.
    auto& added = services.addComponent<ScreenshotSharer>();
    // A later scene's copy goes when it wakes: the first sharer is the one told.
    (ScreenshotSharer::Instance ? *ScreenshotSharer::Instance : added).sharedImageFormat = format_;
    scenes::AddPlayScreens(world, *sessionEntity.getComponent<GameManager>());
  }

 private:
  SharedImageType format_ = SharedImageType::Both;
};

TEST_F(SharerTest, EachFormatRecordsOrCapturesOnlyWhatItShares) {
  const struct {
    SharedImageType format;
    bool records;
    bool captures;
  } cases[] = {{SharedImageType::PNG, false, true},
               {SharedImageType::GIF, true, false},
               {SharedImageType::Both, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.format));
    // Holding the old picture and clip keeps them alive, so a new one cannot reuse the same
    // address and pass for the old one in the pointer comparisons below.
    const std::shared_ptr<const platform::Image> pictureBefore =
        ScreenshotSharer::Instance ? sharer().CapturedScreenshot() : nullptr;
    const std::shared_ptr<const platform::kit::Clip> clipBefore =
        ScreenshotSharer::Instance ? sharer().RecordedClip() : nullptr;
    startLevel(c.format);
    EXPECT_EQ(platform::kit::isRecording(), c.records) << "from Playing on";
    lose();
    // 24 frames lie before the half second, and the 12 that follow bring the total to 36, or 0.6
    // s, just past it.
    runSeconds(0.4f);
    EXPECT_EQ(platform::kit::isRecording(), c.records) << "until half a second after the end";
    runSeconds(0.2f);
    EXPECT_FALSE(platform::kit::isRecording());
    // Both survive scene loads: what is not made anew is the last game's.
    const auto& clip = sharer().RecordedClip();
    // This checks both ways: a recording case must give a new clip, and the PNG case must leave
    // the earlier pointer untouched, null included.
    EXPECT_EQ(clip != clipBefore, c.records);
    if (c.records) {
      ASSERT_TRUE(clip);
      EXPECT_FALSE(clip->frames.empty());
      // The clip has a width of its own, while the picture keeps the session's 270 x 480.
      EXPECT_EQ(clip->width, 320);
    }
    const auto& picture = sharer().CapturedScreenshot();
    EXPECT_EQ(picture != pictureBefore, c.captures);
    if (c.captures) {
      ASSERT_TRUE(picture);
      EXPECT_EQ(picture->width, 270);
      EXPECT_EQ(picture->height, 480);
    }
    // The scene is cleared so that the next case builds a new one with its own format; the
    // sharer's results remain for its "before" pointers.
    engine.world().unloadScene();
  }
}

TEST(SharerSettingsTest, TheClipLengthIsRoundedToWholeSecondsHalvesToEven) {
  ScreenshotSharer sharer;
  // The ties tell the rule apart: rounding halves away from zero would turn 2.5 into 3, while half
  // to even gives 2, and 3.5 gives 4 either way.
  for (const auto& [length, seconds] :
       std::vector<std::pair<float, float>>{{3.0f, 3}, {2.5f, 2}, {3.5f, 4}, {3.4f, 3}}) {
    sharer.gifLength = length;
    EXPECT_EQ(sharer.RecorderSettings().seconds, seconds) << length;
  }
}

TEST_F(SharerTest, ThePanelPreviewsThePictureThenThePlayingClip) {
  startLevel(SharedImageType::Both);
  lose();
  // That is 99 frames after the end, by which time the panel is open.
  runSeconds(1.0f + 0.65f);
  ASSERT_TRUE(shown("ShareUI"));
  ShareUIController& share = panel();
  ASSERT_TRUE(share.ImgTex && share.AnimClip);
  EXPECT_EQ(share.ImageType(), ImageFormat::PNG);
  EXPECT_TRUE(partShown("Card/Container/Picture"));
  EXPECT_FALSE(partShown("Card/Container/Clip"));
  EXPECT_FALSE(partShown("Card/Container/NoImage"));
  // Width over height must be 270 / 480 = 0.5625, whatever the container's actual size.
  const auto* container = part("Card/Container").getComponent<platform::ui::RectTransform>();
  EXPECT_NEAR(container->size().x / container->size().y, 270.0f / 480, 1e-3f)
      << "the frame takes the picture's shape";

  click("Card/Column/Toolbar/Gif");
  engine.runFrames(2);
  EXPECT_EQ(share.ImageType(), ImageFormat::GIF);
  EXPECT_FALSE(partShown("Card/Container/Picture"));
  EXPECT_TRUE(partShown("Card/Container/Clip"));
  EXPECT_FALSE(partShown("Card/Container/NoClip"));
  // The player already counts as playing during the start delay, so only the frame index shows
  // that it is being held.
  const auto* player = part("Card/Container/Clip").getComponent<platform::kit::ClipPlayer>();
  ASSERT_TRUE(player->playing());
  EXPECT_EQ(player->frameIndex(), 0) << "held until the start delay";
  // The wait is taken from the panel's own delay, so it follows a changed setting; the extra 0.2 s
  // gives 12 frames in which the clip can advance.
  runSeconds(share.clipStartDelay + 0.2f);
  EXPECT_GT(player->frameIndex(), 0);
  EXPECT_EQ(part("Card/Column/Toolbar/Gif").getComponent<platform::ui::Image>()->color(),
            share.buttonEnableColor);
  EXPECT_EQ(part("Card/Column/Toolbar/Png").getComponent<platform::ui::Image>()->color(),
            share.buttonDisableColor);

  // GIF is already selected here. A button that merely toggled would switch back to PNG on this
  // second click.
  click("Card/Column/Toolbar/Gif");
  EXPECT_EQ(share.ImageType(), ImageFormat::GIF) << "the lit half does nothing";
  click("Card/Column/Toolbar/Png");
  engine.runFrame();
  EXPECT_TRUE(partShown("Card/Container/Picture"));
  EXPECT_FALSE(partShown("Card/Container/Clip"));
}

TEST_F(SharerTest, WithOnlyAPictureTheGifSideSaysSoAndSharesNothing) {
  startLevel(SharedImageType::PNG);
  lose();
  runSeconds(1.0f + 0.65f);
  ASSERT_TRUE(shown("ShareUI"));
  click("Card/Column/Toolbar/Gif");
  engine.runFrames(2);
  EXPECT_TRUE(partShown("Card/Container/NoClip"));
  // The capture is opened before the click so that the message logged by the click falls within
  // its lifetime.
  platform::log::Capture lines;
  click("Card/Column/Toolbar/Share");
  EXPECT_TRUE(lines.contains("ShareGIF failed: nothing was recorded."));
  // The share is turned down before an export begins, so the panel never enters its busy state.
  EXPECT_FALSE(panel().isExportingGif);
}

TEST_F(SharerTest, TheContainerFollowsTheClipsShapeByItsScaleMode) {
  startLevel(SharedImageType::Both);
  lose();
  runSeconds(1.0f + 0.65f);
  ShareUIController& share = panel();
  auto* container = part("Card/Container").getComponent<platform::ui::RectTransform>();
  // A starting size far from either expected shape makes sure that ScaleContainer does the work.
  // AutoHeight keeps the width: 600 / (320 / 480) = 900.
  container->setSize({600, 100});
  share.scaleMode = ScaleMode::AutoHeight;
  share.ScaleContainer(320.0f / 480);
  EXPECT_FLOAT_EQ(container->size().y, 900);
  // AutoWidth keeps the height, which is the 900 left by the step before, so the width becomes 900
  // * 2 = 1800. The two steps depend on their order.
  share.scaleMode = ScaleMode::AutoWidth;
  share.ScaleContainer(2);
  EXPECT_FLOAT_EQ(container->size().x, 1800);
}

TEST_F(SharerTest, WhileTheGifIsMadeTheToolbarGivesWayToTheProgressAndTheScreenIsBlocked) {
  // Nothing listens there: the upload fails at once.
  std::ofstream(data.path() / "kit_settings.json")
      << R"({"giphyUploadUrl": "http://127.0.0.1:1/"})";
  // The session starts only after the settings file is written, so the upload address is in place
  // whenever it is read.
  startLevel(SharedImageType::Both);
  lose();
  runSeconds(1.0f + 0.65f);
  click("Card/Column/Toolbar/Gif");
  engine.runFrames(2);
  click("Card/Column/Toolbar/Share");
  // A single frame is enough for the panel to show its busy state, and the checks run while the
  // export is still going on.
  engine.runFrame();
  EXPECT_TRUE(panel().isExportingGif);
  EXPECT_TRUE(partShown("Modal"));
  EXPECT_TRUE(partShown("Card/Column/Statusbar"));
  EXPECT_FALSE(partShown("Card/Column/Toolbar"));
  EXPECT_EQ(part("Card/Column/Statusbar/Text").getComponent<platform::ui::Label>()->text(),
            "GENERATING GIF");
  // The toolbar comes back with the failed upload's alert.
  ASSERT_TRUE(runUntil([&] { return !panel().isExportingGif && !panel().isUploadingGif; }));
  // The flags clear first; one more frame lets the panel swap its bars back before they are
  // checked.
  engine.runFrame();
  EXPECT_NE(engine.world().find("Alert"), nullptr);
  EXPECT_FALSE(partShown("Modal"));
  EXPECT_TRUE(partShown("Card/Column/Toolbar"));
  EXPECT_FALSE(partShown("Card/Column/Statusbar"));
}

}  // namespace
}  // namespace Inkworks::test
