#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

int differingPixels(const Image& a, const Image& b) {
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      if (std::abs(int{a.pixels[i + c]} - int{b.pixels[i + c]}) > kTolerance) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}

// INKWORKS_UPDATE_GOLDEN=1 rewrites the golden picture from this run; look at it before
// committing it.
TEST(UIGalleryGoldenTest, GalleryDrawsAsTheCommittedPicture) {
  platform::test::UiFixture fixture(540, 960);
  fixture.engine().registerScene("UIGallery", buildUIGalleryScene);
  ASSERT_TRUE(fixture.engine().loadSceneNow("UIGallery"));
  fixture.engine().runFrames(30);
  Image frame = fixture.frame();

  const char* update = std::getenv("INKWORKS_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::string error;
    ASSERT_TRUE(platform::savePng(frame, kGolden, &error)) << error;
    GTEST_SKIP() << "Rewrote " << kGolden;
  }
  std::string error;
  std::optional<Image> golden = platform::loadImageFile(kGolden, &error);
  ASSERT_TRUE(golden) << error << "\nRun with INKWORKS_UPDATE_GOLDEN=1 to make it.";
  ASSERT_EQ(golden->width, frame.width);
  ASSERT_EQ(golden->height, frame.height);
  int differing = differingPixels(*golden, frame);
  fs::path actual = fs::path(::testing::TempDir()) / "inkworks-ui-gallery-actual.png";
  if (differing > 0) {
    platform::savePng(frame, actual);
  }
  EXPECT_LE(differing, static_cast<int>(kAllowedShare * frame.width * frame.height))
      << "pixels differ from " << kGolden << "; this run's picture is " << actual;
}

}  // namespace
}  // namespace scenes
