/*
 * Tests the two steps between a picture and GIF data: choosing a palette from a histogram of
 * colours, and turning each frame into palette indices. PaletteMapper answers which entry is
 * nearest, and FrameIndexer uses it, keeping a canvas of what a viewer would show so far. That
 * canvas carries over from one index call to the next, so the differencing test depends on the
 * order of its frames.
 */
#include "platform/kit/desktop/gif_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/kit/desktop/palette_quantizer.h"

namespace platform::kit {
namespace {

Image grey(int level, int width = 64, int height = 64) {
  const float shade = static_cast<float>(level) / 255;
  return Image(width, height, {shade, shade, shade, 1});
}

// Red alone is enough, because it is only used on greys, where the three channels are equal.
double meanShown(const std::vector<Rgb>& canvas) {
  double sum = 0;
  for (const Rgb& c : canvas) {
    sum += c.r;
  }
  return sum / static_cast<double>(canvas.size());
}

// A grey of 99 between the palette's 96 and 104: left alone it becomes 96; both dithers mix the
// two so that the area keeps its grey on average.
TEST(FrameIndexerTest, DitherKeepsAFlatAreasMeanBetweenPaletteEntries) {
  struct Case {
    GifDither dither;
    double mean;
    double tolerance;
  };
  // Without dither 99 goes to 96, which is 3 away, rather than 104, which is 5 away. A mean of 99
  // needs three pixels in eight at 104: 96 + 8 * 3 / 8.
  const std::vector<Case> cases = {
      {GifDither::None, 96, 0}, {GifDither::Ordered, 99, 1}, {GifDither::ErrorDiffusion, 99, 0.5}};
  for (const Case& c : cases) {
    PaletteMapper mapper({{96, 96, 96}, {104, 104, 104}});
    FrameIndexer indexer(64, 64, c.dither, false);
    // The last argument is the index that stands for transparent, one past the palette's last
    // entry.
    indexer.index(grey(99), mapper, 2);
    EXPECT_NEAR(meanShown(indexer.canvas()), c.mean, c.tolerance)
        << "dither " << static_cast<int>(c.dither);
  }
}

TEST(FrameIndexerTest, DifferencingWritesOnlyTheChangedRectangleAndNeverLosesColour) {
  PaletteMapper mapper({{0, 0, 0}, {200, 200, 200}, {250, 0, 0}});
  FrameIndexer indexer(8, 6, GifDither::None, true);
  Image frame(8, 6, {200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1});
  IndexedFrame first = indexer.index(frame, mapper, 3);
  EXPECT_EQ(first.width * first.height, 48) << "the first frame is whole";
  EXPECT_FALSE(first.transparent);

  frame.setPixel(2, 1, {1, 0, 0, 1});
  frame.setPixel(5, 3, {0, 0, 0, 1});
  IndexedFrame second = indexer.index(frame, mapper, 3);
  // The changes at (2, 1) and (5, 3) span columns 2 to 5 and rows 1 to 3, so the rectangle is 4 x
  // 3. They sit in its first and last corner, and the 10 pixels between them are transparent.
  EXPECT_EQ(second.left, 2);
  EXPECT_EQ(second.top, 1);
  EXPECT_EQ(second.width, 4);
  EXPECT_EQ(second.height, 3);
  EXPECT_TRUE(second.transparent);
  EXPECT_EQ(second.indices.front(), 2) << "the red pixel";
  EXPECT_EQ(second.indices.back(), 0) << "the black pixel";
  EXPECT_EQ(std::count(second.indices.begin(), second.indices.end(), 3), 10);
  // The canvas holds the palette's 250, not the source's 255, since it records what is shown.
  EXPECT_EQ(indexer.canvas()[1 * 8 + 2], (Rgb{250, 0, 0}));
}

TEST(PaletteTest, FewColoursComeBackExactlyAndManyWithinTheLimit) {
  Image few(16, 16, {0.98f, 0.96f, 0.9f, 1});
  few.setPixel(3, 3, {0.15f, 0.13f, 0.2f, 1});
  few.setPixel(4, 3, {0.85f, 0.2f, 0.25f, 1});
  ColorHistogram histogram;
  histogram.add(few, 1);
  std::vector<Rgb> palette = buildPalette(histogram, 255);
  ASSERT_EQ(palette.size(), 3u);
  // The floats above as bytes, rounded to the nearest: 0.98 * 255 is 249.9, hence 250.
  for (const Rgb expected : {Rgb{250, 245, 230}, Rgb{38, 33, 51}, Rgb{217, 51, 64}}) {
    EXPECT_NE(std::find(palette.begin(), palette.end(), expected), palette.end())
        << int(expected.r) << " " << int(expected.g) << " " << int(expected.b);
  }

  Image many(256, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      many.setPixel(x, y, {static_cast<float>(x) / 255, static_cast<float>(y) / 63, 0.5f, 1});
    }
  }
  // Without this the three colours of the first picture would still compete for entries.
  histogram.clear();
  histogram.add(many, 1);
  palette = buildPalette(histogram, 255);
  EXPECT_EQ(palette.size(), 255u);
  // A smooth field spreads the entries: no pixel is far from one.
  PaletteMapper mapper(palette);
  int worst = 0;
  for (size_t i = 0; i < many.pixels.size(); i += 4) {
    const Rgb source{many.pixels[i], many.pixels[i + 1], many.pixels[i + 2]};
    const Rgb shown = palette[mapper.nearest(source)];
    // Blue is left out because it is the same all over the picture.
    worst = std::max({worst, std::abs(source.r - shown.r), std::abs(source.g - shown.g)});
  }
  EXPECT_LE(worst, 12);
}

TEST(PaletteTest, TheMapperFindsTheTrulyNearestEntry) {
  std::vector<Rgb> palette;
  for (int i = 0; i < 200; ++i) {
    // The factors are odd, so no channel value repeats within 256 steps and the 200 entries are
    // all different.
    palette.push_back({static_cast<std::uint8_t>(i * 37 % 256),
                       static_cast<std::uint8_t>(i * 91 % 256),
                       static_cast<std::uint8_t>(i * 53 % 256)});
  }
  PaletteMapper mapper(palette);
  auto distance = [](Rgb a, Rgb b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
  };
  // Twice over: the second pass answers from what the first remembered. Enough colours that
  // the memory grows several times.
  for (int pass = 0; pass < 2; ++pass) {
    // Seeding anew with the same number makes the second pass ask for the same 60000 colours.
    std::mt19937 random(7);
    for (int i = 0; i < 60000; ++i) {
      const auto bits = random();
      const Rgb colour{static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                       static_cast<std::uint8_t>(bits >> 16)};
      int best = 1 << 30;
      for (const Rgb& entry : palette) {
        best = std::min(best, distance(colour, entry));
      }
      // Distances are compared rather than indices, since two entries may be equally near.
      ASSERT_EQ(distance(colour, palette[mapper.nearest(colour)]), best) << "colour " << i;
    }
  }
}

}  // namespace
}  // namespace platform::kit
