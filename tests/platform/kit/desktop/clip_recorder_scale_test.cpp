#include "platform/kit/desktop/clip_recorder_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace platform::kit {
namespace {

// The box filter by its definition: each target pixel is the mean of the source area under it,
// fractional edge pixels counted by how much of them is covered.
Image referenceScale(const Image& source, int width, int height) {
  Image target(width, height);
  const double sx = static_cast<double>(source.width) / width;
  const double sy = static_cast<double>(source.height) / height;
  for (int ty = 0; ty < height; ++ty) {
    for (int tx = 0; tx < width; ++tx) {
      double sum[4] = {0, 0, 0, 0};
      double area = 0;
      for (int y = static_cast<int>(ty * sy); y < std::min<double>(source.height, (ty + 1) * sy);
           ++y) {
        const double h = std::min<double>(y + 1, (ty + 1) * sy) - std::max<double>(y, ty * sy);
        for (int x = static_cast<int>(tx * sx); x < std::min<double>(source.width, (tx + 1) * sx);
             ++x) {
          const double w = std::min<double>(x + 1, (tx + 1) * sx) - std::max<double>(x, tx * sx);
          for (int c = 0; c < 4; ++c) {
            sum[c] += w * h * source.pixels[(static_cast<size_t>(y) * source.width + x) * 4 + c];
          }
          area += w * h;
        }
      }
      for (int c = 0; c < 4; ++c) {
        target.pixels[(static_cast<size_t>(ty) * width + tx) * 4 + c] =
            static_cast<uint8_t>(std::lround(sum[c] / area));
      }
    }
  }
  return target;
}

Image noise(int width, int height, unsigned seed) {
  Image image(width, height);
  std::mt19937 random(seed);
  std::generate(image.pixels.begin(), image.pixels.end(),
                [&random] { return static_cast<uint8_t>(random() & 0xff); });
  return image;
}

TEST(BoxScalerTest, AveragesTheAreaUnderEachPixelAsTheDefinitionDoes) {
  struct Size {
    int sourceWidth, sourceHeight, width, height;
  };
  // Whole ratios, the game's 540 x 960 and a phone's 1080 x 1920 to 320 wide, odd ratios on
  // either axis, a window smaller than the clip.
  const std::vector<Size> sizes = {{8, 8, 4, 4},  {540, 960, 320, 569}, {1080, 1920, 320, 569},
                                   {3, 1, 2, 1},  {7, 5, 3, 4},         {100, 30, 99, 7},
                                   {50, 9, 7, 4}, {200, 300, 320, 480}};
  BoxScaler scaler;  // one scaler for all: its tables follow the sizes
  for (const Size& s : sizes) {
    const Image source = noise(s.sourceWidth, s.sourceHeight, static_cast<unsigned>(s.width));
    Image scaled(s.width, s.height);
    scaler.scale(source, scaled);
    const Image expected = referenceScale(source, s.width, s.height);
    int worst = 0;
    for (size_t i = 0; i < scaled.pixels.size(); ++i) {
      worst = std::max(worst, std::abs(scaled.pixels[i] - expected.pixels[i]));
    }
    EXPECT_LE(worst, 1) << s.sourceWidth << "x" << s.sourceHeight << " to " << s.width << "x"
                        << s.height;
  }
}

TEST(BoxScalerTest, AFlatPictureKeepsItsExactColour) {
  const Image flat(540, 960, {0.2f, 0.6f, 0.9f, 1});
  Image scaled(320, 569);
  BoxScaler().scale(flat, scaled);
  EXPECT_EQ(scaled, Image(320, 569, {0.2f, 0.6f, 0.9f, 1}));
}

// A screen read blue first, its fourth byte left as it was, scales to the picture the same
// screen read red first gives, opaque: on every path of the narrowing (two, three and more
// source pixels under a target pixel).
TEST(BoxScalerTest, ABlueFirstSourceScalesToTheRedFirstPictureOpaque) {
  struct Size {
    int sourceWidth, sourceHeight, width, height;
  };
  const std::vector<Size> sizes = {{540, 960, 320, 569},
                                   {1080, 1920, 320, 569},
                                   {640, 960, 320, 480},
                                   {161, 7, 95, 4},
                                   {7, 5, 3, 4}};
  BoxScaler scaler;
  for (const Size& s : sizes) {
    const Image source = noise(s.sourceWidth, s.sourceHeight, static_cast<unsigned>(s.height));
    Image opaque = source;
    Image blueFirst = source;
    for (size_t i = 0; i < source.pixels.size(); i += 4) {
      opaque.pixels[i + 3] = 255;
      std::swap(blueFirst.pixels[i], blueFirst.pixels[i + 2]);
    }
    Image expected(s.width, s.height);
    scaler.scale(opaque, expected);
    Image scaled(s.width, s.height);
    scaler.scale(blueFirst, scaled, BoxScaler::Order::Bgrx);
    EXPECT_EQ(scaled, expected) << s.sourceWidth << "x" << s.sourceHeight << " to " << s.width
                                << "x" << s.height;
  }
}

}  // namespace
}  // namespace platform::kit
