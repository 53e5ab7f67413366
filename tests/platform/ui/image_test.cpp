#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "platform/ui/factory/elements.h"
#include "platform/ui/nine_slice.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// The level grid's thumbnail fit: native size, then a uniform scale back to the frame's height.
TEST(UiImageTest, NativeSizeAndAUniformScaleFitAPictureToAHeight) {
  test::UiFixture fixture;
  Entity& canvas = createCanvas(fixture.world(), "Canvas");
  Image& image = createImage(canvas, "Thumbnail", RectDef::pinned({0.5f, 0.5f}, {}, {200, 150}));
  float height = image.rectTransform()->size().y;
  image.setSprite(Sprite::fromImage(platform::Image(400, 200, {1, 1, 1, 1})));
  image.setNativeSize();
  EXPECT_EQ(image.rectTransform()->size(), (Vector2{400, 200}));
  image.rectTransform()->setUniformScale(height / 200);
  Rect drawn = image.rectTransform()->canvasRect();
  EXPECT_FLOAT_EQ(drawn.height, 150);
  EXPECT_FLOAT_EQ(drawn.width, 300);
  EXPECT_FLOAT_EQ(drawn.x + drawn.width / 2, 540);
}

TEST(UiImageTest, AFillAmountShowsThatShareFromTheLeft) {
  test::UiFixture fixture(270, 480);  // a quarter of the reference screen
  Entity& canvas = createCanvas(fixture.world(), "Canvas");
  Image& bar = createImage(canvas, "Bar", RectDef::pinned({0, 0}, {0, 0}, {1080, 400}), nullptr,
                           {0, 0, 1, 1});
  bar.setFillAmount(0.25f);
  platform::Image frame = fixture.frame();
  EXPECT_EQ(frame.pixel(60, 450), (Color{0, 0, 1, 1}));
  EXPECT_NE(frame.pixel(75, 450), (Color{0, 0, 1, 1}));
}

// A sliced panel's pieces meet without a hairline of what lies behind, whatever the scale.
TEST(UiImageTest, ASlicedPanelIsSolidAtScreenSizesOfEveryShape) {
  constexpr Color kRed{1, 0, 0, 1};
  for (auto [screenWidth, screenHeight] :
       {std::pair{600, 1000}, {1000, 1777}, {768, 1024}, {1080, 2400}}) {
    // Plain copies: clang 14 cannot capture structured bindings in a lambda.
    const int width = screenWidth;
    const int height = screenHeight;
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    test::UiFixture fixture(width, height);
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    Image& panel = createImage(canvas, "Panel", RectDef::pinned({0.5f, 0.5f}, {}, {777, 333}));
    panel.setSlices(NineSlice::cut(platform::Image(30, 30, kRed), {10, 10, 10, 10}), 3.3f);
    platform::Image frame = fixture.frame();
    // Along the middle row and column, the red runs unbroken from its first pixel to its last.
    auto unbroken = [&](auto pixelAt, int length) {
      int first = -1;
      int last = -1;
      int red = 0;
      for (int i = 0; i < length; ++i) {
        if (pixelAt(i) == kRed) {
          first = first < 0 ? i : first;
          last = i;
          ++red;
        }
      }
      return first >= 0 && red == last - first + 1;
    };
    EXPECT_TRUE(unbroken([&](int x) { return frame.pixel(x, height / 2); }, width));
    EXPECT_TRUE(unbroken([&](int y) { return frame.pixel(width / 2, y); }, height));
  }
}

}  // namespace
}  // namespace platform::ui
