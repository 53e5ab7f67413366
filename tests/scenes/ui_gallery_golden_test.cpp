/*
 * Draws the UI gallery scene off a 540 by 960 fixture and compares the picture with one stored in
 * the source tree, within a small tolerance. The scene has to be registered before it can be
 * loaded by name, and it runs 30 frames before its picture is taken.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../platform/render/golden_check.h"
#include "../platform/ui/ui_fixture.h"
#include "scenes/ui_gallery_scene.h"

namespace scenes {
namespace {

namespace fs = std::filesystem;
using platform::Image;

constexpr int kTolerance = 6;  // per channel, out of 255
// Glyph edges may differ a little between FreeType builds.
constexpr double kAllowedShare = 0.002;

const fs::path kGolden = fs::path(INKWORKS_SOURCE_DIR) / "tests/scenes/golden/ui_gallery.png";

TEST(UIGalleryGoldenTest, GalleryDrawsAsTheCommittedPicture) {
  platform::test::UiFixture fixture(540, 960);
  const std::string scene{kUIGallerySceneName};
  fixture.engine().registerScene(scene, buildUIGalleryScene);
  // An assert, because without the scene the comparison below would say nothing about the gallery.
  ASSERT_TRUE(fixture.engine().loadSceneNow(scene));
  fixture.engine().runFrames(30);
  Image frame = fixture.frame();

  platform::test::expectMatchesGolden(frame, kGolden, kTolerance, kAllowedShare);
}

}  // namespace
}  // namespace scenes
