#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "platform/ui/factory/elements.h"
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

}  // namespace
}  // namespace platform::ui
