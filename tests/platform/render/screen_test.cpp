#include "platform/render/screen.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct LetterboxCase {
  int width;
  int height;
  Rect picture;
};

TEST(ScreenTest, LetterboxKeepsTheReferenceAspectCentred) {
  const LetterboxCase cases[] = {
      {540, 960, {0, 0, 540, 960}},      // the phone's own aspect: no bars
      {1080, 1920, {0, 0, 1080, 1920}},  //
      {1000, 960, {230, 0, 540, 960}},   // too wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // too tall: bars above and below
      {271, 480, {0, 0, 270, 480}},      // an odd pixel goes to the right bar
      {0, 960, {0, 0, 0, 0}},            // a minimised window
  };
  for (const LetterboxCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_EQ(letterbox(c.width, c.height), c.picture);
  }
}

struct MappingCase {
  int width;
  int height;
  Vector2 window;
  Vector2 reference;
};

TEST(ScreenTest, WindowPointsMapToReferencePixelsWithYUp) {
  const MappingCase cases[] = {
      {540, 960, {0, 0}, {0, 1920}},         // the window's top left
      {540, 960, {540, 960}, {1080, 0}},     // its bottom right
      {540, 960, {270, 480}, {540, 960}},    // the middle
      {1000, 960, {230, 960}, {0, 0}},       // the picture's bottom left, past the left bar
      {1000, 960, {500, 480}, {540, 960}},   //
      {1000, 960, {770, 0}, {1080, 1920}},   //
      {540, 1200, {135, 360}, {270, 1440}},  // bars above and below
      {1000, 960, {115, 480}, {-230, 960}},  // in the left bar: outside the screen
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.width << " x " << c.height << " at " << c.window.x << ", " << c.window.y);
    Vector2 mapped = outputToReference(c.window, c.width, c.height);
    EXPECT_NEAR(mapped.x, c.reference.x, 1e-3f);
    EXPECT_NEAR(mapped.y, c.reference.y, 1e-3f);
  }
}

}  // namespace
}  // namespace platform
