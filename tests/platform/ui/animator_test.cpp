/*
 * Checks how an Animator drives the RectTransform beside it through named clips. SetUp gives a
 * panel's animator two states: a hand-made "Rise", whose values are known at its keys, and a stock
 * heart pulse. The tests start a state by name, step the engine by frames and read the result off
 * the rectangle. Fifteen frames make 0.25 s, so a second is 60 frames.
 */
#include "platform/ui/animator.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/stock_clips.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    Entity& panel = createElement(canvas, "Panel", {});
    rect = panel.getComponent<RectTransform>();
    animator = &panel.addComponent<Animator>();
    // 0.5 s: slides up 100 units in the first half and fades out in the second.
    auto clip = std::make_shared<AnimationClip>("Rise", 0.5f);
    clip->animate(ClipProperty::OffsetY, {{0, 0}, {0.25f, 100}});
    // Alpha has no key before 0.25 s; until then its first value, 1, applies.
    clip->animate(ClipProperty::Alpha, {{0.25f, 1}, {0.5f, 0}});
    animator->addState(clip);
    animator->addState(clips::heartIncrease());
  }

  test::UiFixture fixture;
  RectTransform* rect = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysAStateByNameFromItsFirstFrameAndHoldsItsLast) {
  // Starts away from 1, so the alpha read after play can only come from the clip.
  rect->setAlpha(0.3f);
  ASSERT_TRUE(animator->play("Rise"));
  EXPECT_EQ(rect->displayOffset().y, 0);
  EXPECT_EQ(rect->alpha(), 1);  // the first frame shows at once

  fixture.engine().runFrames(15);  // 0.25 s
  EXPECT_NEAR(rect->displayOffset().y, 100, 1e-3);
  EXPECT_NEAR(rect->alpha(), 1, 1e-3);
  EXPECT_TRUE(animator->playing());

  fixture.engine().runFrames(15);
  EXPECT_NEAR(rect->alpha(), 0, 1e-3);
  EXPECT_FALSE(animator->playing());
  // Runs past the end of the clip, where the offset must stay at its last key.
  fixture.engine().runFrames(5);
  EXPECT_NEAR(rect->displayOffset().y, 100, 1e-3);
  EXPECT_EQ(animator->currentState(), "Rise");
}

TEST_F(AnimatorTest, GivesClipsAndTheirLengthsByName) {
  ASSERT_NE(animator->clip("HeartIncrease"), nullptr);
  EXPECT_EQ(animator->clip("HeartIncrease")->name(), "HeartIncrease");
  EXPECT_FLOAT_EQ(animator->clip("Rise")->length(), 0.5f);
  EXPECT_EQ(animator->clip("Fall"), nullptr);
}

TEST_F(AnimatorTest, HeartIncreasePulsesAndSettlesBackToItsSize) {
  animator->play("HeartIncrease");
  // Frame 7 is about 0.12 s into the pulse; the 20 more below reach 0.45 s.
  fixture.engine().runFrames(7);
  EXPECT_GT(rect->localScale().x, 1.2f);
  fixture.engine().runFrames(20);
  EXPECT_EQ(rect->localScale(), (Vector2{1, 1}));
}

TEST_F(AnimatorTest, AnUnknownStateIsRefusedWithALogLineAndChangesNothing) {
  animator->play("Rise");
  log::Capture capture;
  EXPECT_FALSE(animator->play("Fall"));
  EXPECT_TRUE(capture.contains("Fall"));
  EXPECT_EQ(animator->currentState(), "Rise");
}

}  // namespace
}  // namespace platform::ui
