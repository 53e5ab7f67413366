/*
 * Checks that the ink meter, its number and the colour swatch show the session's ink tank and pen
 * colour. The fixture wires the play scene's top bar to the ink while the session is built, and a
 * derived fixture adds the tutorial's copies. Saved values have to be written before play(), since
 * the session takes them up as it starts. After that, tests change the tank, run frames and read
 * the widgets back.
 */
#include "playscene/qoz_color_picker_game_scene.h"

#include <gtest/gtest.h>

#include "../gameplay/session_fixture.h"
#include "platform/ui/animator.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "scenes/game_top_bar.h"

namespace Inkworks::test {
namespace {

// Has to differ from the session's own ink colour, or the test without a bought pen could not tell
// the two apart.
constexpr platform::Color kBoughtPen{0.8f, 0.1f, 0.3f, 1};

// A session with the play scene's real top bar wired to its ink.
class InkDisplayTest : public SessionFixture {
 protected:
  void dressScene(platform::World& world, platform::Entity&,
                  Qoz_ColorPicker_GameScene& ink) override {
    scenes::AddInkBar(world, ink);
  }

  GameManager& play() {
    writeLevels({catAndMouse(1, {-1, 0}, {1, 0})});
    return startSession(1);
  }

  // The meter and the number are wired by dressScene(), so both accessors need play() to have run.
  platform::ui::Slider& meter() { return *ink().inkMeter; }
  platform::ui::Label& number() { return *ink().inkNumber; }
};

TEST_F(InkDisplayTest, TheMeterSpansTheSavedCapacityAndStartsFull) {
  storage.saves().save(Qoz_ColorPicker_GameScene::INK_TANK_KEY, 2.5f);
  play();
  EXPECT_FLOAT_EQ(ink().InkTank(), 2.5f);
  EXPECT_FLOAT_EQ(meter().maxValue(), 2.5f);
  EXPECT_FLOAT_EQ(meter().value(), 2.5f);
  EXPECT_EQ(number().text(), "2.50 cc");
}

TEST_F(InkDisplayTest, TheMeterAndTheNumberShowTheTankOfEveryFrame) {
  play();
  for (float tank : {0.75f, 0.333f, -0.01f}) {
    ink().SetInkTank(tank);
    engine.runFrame();
    // The slider stops at its minimum, so a tank of -0.01 is expected there and not below it. As
    // the last value of the loop, it is also the one behind the number checked afterwards.
    EXPECT_FLOAT_EQ(meter().value(), std::max(tank, meter().minValue())) << tank;
    EXPECT_EQ(number().text(), Qoz_ColorPicker_GameScene::FormatInk(tank));
  }
  EXPECT_EQ(number().text(), "0.00 cc") << "an overdrawn tank reads empty";

  // Drawing drains it by a frame's time for each frame held, and the bar follows.
  ink().SetInkTank(1);
  // These four points must cost three frames of ink: 3 / 60 = 0.05, which leaves 0.95. The five
  // frames that follow must drain nothing more.
  draw({{-2, 3}, {-1.5f, 3}, {-1, 3}, {-0.5f, 3}});
  engine.runFrames(5);
  EXPECT_NEAR(ink().InkTank(), 1 - 3.0f / 60, 1e-6f);
  EXPECT_FLOAT_EQ(meter().value(), ink().InkTank());
  EXPECT_EQ(number().text(), "0.95 cc");
}

// The bar shows the ink but is no control: a stroke may start on it.
TEST_F(InkDisplayTest, AStrokeStartedOnTheBarDrawsALine) {
  GameManager& manager = play();
  // The first point lies on the bar and the others lead down from it. A bar that took the press
  // for itself would leave the list of lines empty.
  draw({{0, 4.4f}, {0.2f, 3.8f}, {0.4f, 3.2f}, {0.6f, 2.6f}});
  engine.runFrames(5);
  EXPECT_EQ(manager.listLine.size(), 1u);
}

TEST_F(InkDisplayTest, TheSwatchAndTheLinesTakeTheBoughtPenColour) {
  storage.saves().save(Qoz_ColorPicker_GameScene::PEN_COLOR_KEY, kBoughtPen);
  GameManager& manager = play();
  // The one saved colour has to reach three places: the swatch, the manager's line colour and the
  // material the lines are drawn with.
  EXPECT_EQ(ink().inkColor->color(), kBoughtPen);
  EXPECT_EQ(manager.lineColor, kBoughtPen);
  EXPECT_EQ(manager.lineMaterial->color, kBoughtPen);
}

TEST_F(InkDisplayTest, WithoutABoughtPenTheSwatchShowsTheSessionsInk) {
  GameManager& manager = play();
  EXPECT_EQ(ink().inkColor->color(), manager.lineColor);
  EXPECT_NE(manager.lineColor, kBoughtPen);
}

TEST_F(InkDisplayTest, TheNumberPulsesWhenAskedTo) {
  play();
  auto& animator = *number().entity().getComponent<platform::ui::Animator>();
  EXPECT_FALSE(animator.playing());
  ink().PlayInkNumberAnimation();
  EXPECT_EQ(animator.currentState(), "HeartIncrease");
  EXPECT_TRUE(animator.playing());
}

// The tutorial's copies of the meter and the number, beside the top bar.
class TutorialInkTest : public InkDisplayTest {
 protected:
  void dressScene(platform::World& world, platform::Entity& session,
                  Qoz_ColorPicker_GameScene& ink) override {
    // The base fixture comes first, so the top bar stays wired and can be compared with the
    // copies.
    InkDisplayTest::dressScene(world, session, ink);
    platform::Entity& canvas = platform::ui::createCanvas(world, "Tutorial");
    // A range up to 10 leaves room for the tank of 3 used below, which a smaller maximum would cut
    // off.
    ink.inkMeterTutor = platform::ui::createSlider(canvas, "Meter", {}, {.maxValue = 10});
    ink.inkNumberTutor = platform::ui::createLabel(canvas, "Number", {}, {});
  }
};

TEST_F(TutorialInkTest, TheTutorialCopiesShowTheFullTankOnceAtTheStart) {
  storage.saves().save(Qoz_ColorPicker_GameScene::INK_TANK_KEY, 3.0f);
  play();
  EXPECT_FLOAT_EQ(ink().inkMeterTutor->value(), 3.0f);
  EXPECT_EQ(ink().inkNumberTutor->text(), "3.00 cc");
  // The copies must keep 3.00 although the tank has changed. The top bar's 0.50 proves that the
  // display was updated in these two frames, so the copies were left alone on purpose.
  ink().SetInkTank(0.5f);
  engine.runFrames(2);
  EXPECT_FLOAT_EQ(ink().inkMeterTutor->value(), 3.0f);
  EXPECT_EQ(ink().inkNumberTutor->text(), "3.00 cc");
  EXPECT_EQ(number().text(), "0.50 cc");
}

}  // namespace
}  // namespace Inkworks::test
