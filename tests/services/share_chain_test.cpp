/*
 * Follows a GIF share from export through upload to the shared link, against a loopback server
 * instead of the real service. The fixture writes the kit's settings so that uploads go to that
 * server, then gives the panel a short clip. Share starts the work and frames are run until both
 * busy flags are clear. The panel remembers the file and the link, so a later share repeats only
 * the steps that have not yet succeeded.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "../loopback_http_server.h"
#include "../platform/storage/temp_folder.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/kit/share.h"
#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "scenes/run_long_managers.h"
#include "services/screenshot_sharer.h"
#include "services/share_ui_controller.h"

namespace Inkworks {
namespace {

using inkworks_test::LoopbackHttpServer;

constexpr const char* kKey = "chain-test-key";
// Ends in the id that the success reply carries, Chain42, since the link is made from the server's
// answer.
constexpr const char* kLink = "https://giphy.com/gifs/Chain42";
const LoopbackHttpServer::Reply kSuccess{.status = 200, .body = R"({"data":{"id":"Chain42"}})"};
const LoopbackHttpServer::Reply kRefused{.status = 500, .body = "{}"};

size_t countOf(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The panel in GIF mode with a small clip, its uploads sent to a loopback server through the
// kit's settings file.
class ShareChainTest : public ::testing::Test {
 protected:
  // The settings file is written and closed before the scene is loaded, so it is complete when the
  // kit needs it. The server is already built by then, which gives the file its address. Derived
  // fixtures pass another reply to begin with a failing server.
  explicit ShareChainTest(LoopbackHttpServer::Reply reply = kSuccess) : server(std::move(reply)) {
    std::ofstream(data.path() / "kit_settings.json")
        << R"({"giphyUploadUrl": ")" << server.url() << R"(", "giphyApiKey": ")" << kKey
        << R"(", "giphyTimeoutSeconds": 5})";
    engine.registerScene("Menu", [](platform::World& world) { scenes::AddRunLongManagers(world); });
    engine.loadSceneNow("Menu");
    engine.runFrame();
    panel = &engine.world().createEntity("Share").addComponent<ShareUIController>();
    auto clip = std::make_shared<platform::kit::Clip>();
    clip->width = 16;
    clip->height = 24;
    clip->fps = 15;
    for (int i = 0; i < 3; ++i) {
      platform::Image frame(16, 24);
      // Sets byte 0, 4 or 8 according to the frame, so the three frames differ from one another.
      frame.pixels[static_cast<size_t>(i) * 4] = 200;
      clip->frames.push_back(std::move(frame));
    }
    panel->AnimClip = clip;
    panel->SwitchFormat();
  }

  // Runs frames until the export and the upload have ended.
  void runUntilIdle() {
    // Export and upload take real time, not a fixed number of frames, so the loop is bounded by a
    // clock and sleeps briefly between frames. After 20 seconds it gives up and the assertion
    // below reports it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((panel->isExportingGif || panel->isUploadingGif) &&
           std::chrono::steady_clock::now() < giveUp) {
      engine.runFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    engine.runFrames(3);
    // A fatal assertion in a helper leaves only the helper; the calling test goes on to its own
    // checks.
    ASSERT_FALSE(panel->isExportingGif || panel->isUploadingGif) << "the chain never ended";
  }

  // Reads a label on the alert's card by the name of its part, or gives an empty text when no
  // alert is up, so that a comparison fails instead of crashing.
  std::string alertText(const char* part) {
    platform::Entity* alert = engine.world().find("Alert");
    if (alert == nullptr) {
      return "";
    }
    return alert->transform()
        .find(std::string("Card/") + part)
        ->entity()
        .getComponent<platform::ui::Label>()
        ->text();
  }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  // The engine is declared after the server and the storage, so it is destroyed before either of
  // them.
  LoopbackHttpServer server;
  platform::Engine engine;
  platform::log::Capture lines;
  ShareUIController* panel = nullptr;
};

TEST_F(ShareChainTest, ExportsOnceUploadsOnceAndSharesTheSameLinkAgain) {
  panel->Share();
  EXPECT_TRUE(panel->isExportingGif);
  runUntilIdle();
  EXPECT_EQ(panel->giphyUrl, kLink);
  EXPECT_TRUE(std::filesystem::is_regular_file(panel->gifPath)) << panel->gifPath;
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_NE(server.requests().front().find(ScreenshotSharer::Instance->giphyUploadTags),
            std::string::npos)
      << "the game's tags go with the upload";
  EXPECT_EQ(platform::kit::lastShared()->text, kLink);

  // The link is already known, so the second share is over within the call: neither flag is raised
  // and the server sees no request.
  panel->Share();
  EXPECT_FALSE(panel->isExportingGif);
  EXPECT_FALSE(panel->isUploadingGif);
  engine.runFrames(3);
  EXPECT_EQ(server.requests().size(), 1u) << "the link is known: no second upload";
  // The link is handed on twice but was obtained only once, hence two share lines and one upload
  // line.
  EXPECT_EQ(countOf(lines.text(), std::string("share: link ") + kLink), 2u);
  EXPECT_EQ(countOf(lines.text(), std::string("Giphy URL: ") + kLink), 1u);
  // The key is needed for the upload but must not reach the log.
  EXPECT_EQ(lines.text().find(kKey), std::string::npos);
}

class FailedUploadTest : public ShareChainTest {
 protected:
  FailedUploadTest() : ShareChainTest(kRefused) {}
};

TEST_F(FailedUploadTest, KeepsTheFileAndTheNextShareUploadsItWithoutANewExport) {
  panel->Share();
  runUntilIdle();
  EXPECT_EQ(panel->giphyUrl, "");
  // The exported file stays known after the refusal, which is what lets the next share skip the
  // export.
  ASSERT_FALSE(panel->gifPath.empty());
  EXPECT_EQ(alertText("Title"), "Upload Failed");
  EXPECT_EQ(alertText("Message"),
            "Uploading to Giphy has failed with error the server answered with status 500");
  EXPECT_FALSE(platform::kit::lastShared()) << "nothing was shared";

  // An export would write the file anew.
  const auto written = std::filesystem::last_write_time(panel->gifPath) - std::chrono::hours(1);
  // Moving the file's time back an hour makes a rewrite show even where file times are coarse.
  std::filesystem::last_write_time(panel->gifPath, written);
  server.setReply(kSuccess);
  panel->Share();
  EXPECT_FALSE(panel->isExportingGif);
  EXPECT_TRUE(panel->isUploadingGif);
  runUntilIdle();
  EXPECT_EQ(panel->giphyUrl, kLink);
  // One refused request and one accepted, so the retry sent the upload just once.
  EXPECT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(std::filesystem::last_write_time(panel->gifPath), written);
  EXPECT_EQ(platform::kit::lastShared()->text, kLink);
  EXPECT_EQ(lines.text().find(kKey), std::string::npos);
}

}  // namespace
}  // namespace Inkworks
