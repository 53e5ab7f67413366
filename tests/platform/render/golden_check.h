#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/render/image.h"

namespace platform::test {

// Counts pixels further than `tolerance` apart in some channel.
inline int differingPixels(const Image& a, const Image& b, int tolerance) {
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      if (std::abs(int{a.pixels[i + c]} - int{b.pixels[i + c]}) > tolerance) {
        ++differing;
        break;
      }
    }
  }
  return differing;
}

// Compares a drawn frame with a committed picture: at most `allowedShare` of its pixels may be
// more than `tolerance` apart per channel. A failing run leaves its own picture in the test
// temp folder. INKWORKS_UPDATE_GOLDEN=1 rewrites the committed picture instead; look at it
// before committing it.
inline void expectMatchesGolden(const Image& frame, const std::filesystem::path& golden,
                                int tolerance, double allowedShare = 0) {
  const char* update = std::getenv("INKWORKS_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::string error;
    ASSERT_TRUE(savePng(frame, golden, &error)) << error;
    GTEST_SKIP() << "Rewrote " << golden;
  }
  std::string error;
  std::optional<Image> expected = loadImageFile(golden, &error);
  ASSERT_TRUE(expected) << error << "\nRun with INKWORKS_UPDATE_GOLDEN=1 to make it.";
  ASSERT_EQ(expected->width, frame.width);
  ASSERT_EQ(expected->height, frame.height);
  int differing = differingPixels(*expected, frame, tolerance);
  auto actual = std::filesystem::path(::testing::TempDir()) /
                ("inkworks-actual-" + golden.filename().string());
  if (differing > static_cast<int>(allowedShare * frame.width * frame.height)) {
    savePng(frame, actual);
  }
  EXPECT_LE(differing, static_cast<int>(allowedShare * frame.width * frame.height))
      << "pixels differ from " << golden << "; this run's picture is " << actual;
}

}  // namespace platform::test
