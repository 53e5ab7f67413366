/*
 * Checks the conversion between RGB and HSV, then the colour picker built on it. The picker tests
 * act either as code, through setColor, or as the player, by tapping a point on the saturation and
 * value square or on the hue strip. SetUp subscribes to colorChanged and collects what it raises
 * in a list, so a test can tell a change by the player, which is announced, from one by code,
 * which is not.
 */
#include "platform/ui/color_picker.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/factory/controls.h"
#include "platform/ui/hsv.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

::testing::AssertionResult near(Color actual, Color expected, float tolerance = 1e-4f) {
  // The tolerance applies to each channel by itself and is inclusive; a failure prints the actual
  // colour.
  if (std::abs(actual.r - expected.r) <= tolerance &&
      std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance &&
      std::abs(actual.a - expected.a) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ")";
}

TEST(HsvTest, ColoursRoundTripAndGreysKeepTheHueTheyAreGiven) {
  const std::vector<Color> colours = {
      {1, 0, 0, 1},         {0.2f, 0.8f, 0.4f, 1}, {0.1f, 0.3f, 0.9f, 0.5f},
      {1, 0.55f, 0.26f, 1}, {0.9f, 0.1f, 0.6f, 1}, {0, 0, 0, 1}};
  for (Color colour : colours) {
    // Alpha is handed over separately, as the HSV value does not carry it through the round trip.
    EXPECT_TRUE(near(fromHsv(toHsv(colour), colour.a), colour));
  }
  // A grey has no hue of its own, so the second argument supplies it: here 0.7 comes back
  // unchanged.
  Hsv grey = toHsv({0.5f, 0.5f, 0.5f, 1}, 0.7f);
  EXPECT_FLOAT_EQ(grey.h, 0.7f);
  EXPECT_FLOAT_EQ(grey.s, 0);
  EXPECT_FLOAT_EQ(grey.v, 0.5f);
}

// A picker 600 x 700 at the bottom left of the screen: the square above a 64 high hue strip.
class ColorPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    picker = &createColorPicker(canvas, "Picker", RectDef::pinned({0, 0}, {0, 0}, {600, 700}),
                                {1, 1, 1, 1});
    changes = picker->colorChanged().subscribe([this](Color c) { raised.push_back(c); });
  }

  Vector2 squarePoint(float s, float v) const {
    // Saturation runs from left to right and value from bottom to top: (1, 0.5) is halfway up the
    // right edge. The area is looked up by the child's name, so renaming that child breaks the
    // lookup.
    Rect area = picker->entity()
                    .transform()
                    .find("SaturationValue")
                    ->entity()
                    .getComponent<RectTransform>()
                    ->canvasRect();
    return {area.x + s * area.width, area.y + v * area.height};
  }

  test::UiFixture fixture;
  ColorPicker* picker = nullptr;
  Subscription changes;
  std::vector<Color> raised;
};

TEST_F(ColorPickerTest, ACodeSetColourReadsBackAndRaisesNothing) {
  const Color colour{0.2f, 0.6f, 0.9f, 0.75f};
  picker->setColor(colour);
  EXPECT_EQ(picker->color(), colour);
  fixture.engine().runFrames(2);
  EXPECT_TRUE(raised.empty());
}

TEST_F(ColorPickerTest, APressOnTheSquareAtTheColoursOwnPlaceKeepsIt) {
  const Color colour{0.2f, 0.6f, 0.9f, 1};
  picker->setColor(colour);
  // For this colour the value is 0.9 and the saturation (0.9 - 0.2) / 0.9, about 0.78, so the tap
  // lands in the upper right of the square.
  Hsv hsv = picker->hsv();
  fixture.tap(squarePoint(hsv.s, hsv.v));
  EXPECT_TRUE(near(picker->color(), colour, 0.01f));
}

TEST_F(ColorPickerTest, ThePlayersChangesRaiseTheNewColourAndKeepItsAlpha) {
  picker->setColor({1, 0, 0, 0.5f});
  fixture.tap(squarePoint(1, 0.5f));  // full saturation, half value, hue still red
  // A tap is a press and a release, yet the colour is raised once.
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_TRUE(near(raised[0], {0.5f, 0, 0, 0.5f}, 0.01f));
  EXPECT_EQ(picker->color(), raised[0]);

  Rect strip = picker->entity()
                   .transform()
                   .find("Hue")
                   ->entity()
                   .getComponent<RectTransform>()
                   ->canvasRect();
  // A third of the way along is hue 1/3, pure green. Saturation 1 and value 0.5 stay from the tap
  // on the square, which gives (0, 0.5, 0), and alpha is still 0.5.
  fixture.tap({strip.x + strip.width / 3, strip.y + strip.height / 2});  // green
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_TRUE(near(raised[1], {0, 0.5f, 0, 0.5f}, 0.02f));
}

}  // namespace
}  // namespace platform::ui
