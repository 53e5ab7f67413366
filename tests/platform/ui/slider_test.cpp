/*
 * Drives one slider by scripted pointer events and by its setters, and compares all the changes it
 * raised as one list, so a repeated or missing event fails the test.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/factory/controls.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// A slider from 0 to 10 across x 100..900 of the screen.
class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    slider = &createSlider(canvas, "Slider", RectDef::pinned({0, 0}, {100, 500}, {800, 40}),
                           {.maxValue = 10, .value = 2});
    // Subscribed after creation, so the starting value of 2 is not in the list.
    changes = slider->valueChanged().subscribe([this](float value) { raised.push_back(value); });
  }

  test::UiFixture fixture;
  Slider* slider = nullptr;
  Subscription changes;
  std::vector<float> raised;
};

TEST_F(SliderTest, FollowsThePointerFromThePressAndRaisesEachNewValue) {
  uint64_t frame = fixture.nextFrame();
  // (700 - 100) / 800 of the range 0..10 is 7.5. The release at the place already held raises
  // nothing more.
  fixture.pointer().press(frame, 700, 520);
  fixture.pointer().hold(frame + 1, 1000, 520);  // past the end: the maximum
  fixture.pointer().release(frame + 2, 1000, 520);
  fixture.engine().runFrames(3);
  EXPECT_EQ(raised, (std::vector<float>{7.5f, 10}));
  EXPECT_EQ(slider->fillRect()->anchorMax().x, 1);
}

TEST_F(SliderTest, TheRangeKeepsTheValueAndTheFillShowsItsShare) {
  // Lowering the maximum to 1 pulls the value of 2 down and raises 1; widening it to 4 leaves the
  // value alone and raises nothing.
  slider->setMaxValue(1);
  EXPECT_EQ(slider->value(), 1);
  slider->setMaxValue(4);
  slider->setValue(-3);
  EXPECT_EQ(slider->value(), 0);
  slider->setValue(3);
  EXPECT_EQ(slider->fillRect()->anchorMax().x, 0.75f);
  EXPECT_EQ(raised, (std::vector<float>{1, 0, 3}));
}

}  // namespace
}  // namespace platform::ui
