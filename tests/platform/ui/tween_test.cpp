/*
 * Steps an engine frame by frame and checks where tweens put an element, when they complete and
 * how they end early. The fixture makes one element on a canvas, and the tests start moves on it.
 * Moves advance as frames run, so a test starts a move first and then calls run or runFrames.
 */
#include "platform/ui/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/factory/elements.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    element = createElement(canvas, "Moved", {}).getComponent<RectTransform>();
  }

  // The anchored position after each of `frames` frames.
  std::vector<Vector2> run(int frames) {
    std::vector<Vector2> positions;
    for (int i = 0; i < frames; ++i) {
      fixture.engine().runFrame();
      positions.push_back(element->anchoredPosition());
    }
    return positions;
  }

  test::UiFixture fixture;
  RectTransform* element = nullptr;
};

// 0.25 s at 60 frames a second is 15 steps, the first in the frame the tween starts.
TEST_F(TweenTest, ReachesItsTargetOnTheFifteenthFrameAndCompletesOnce) {
  int completions = 0;
  std::vector<uint64_t> completedIn;
  moveAnchorX(*element, 300, 0.25f, false, [&] {
    ++completions;
    completedIn.push_back(Time::frameCount());
  });
  // Counting starts with the next frame, so the fifteenth is started + 14, matching positions[14].
  uint64_t started = Time::frameCount() + 1;
  std::vector<Vector2> positions = run(20);
  EXPECT_LT(positions[13].x, 300);
  EXPECT_EQ(positions[14].x, 300);
  EXPECT_EQ(positions[19].x, 300);
  EXPECT_EQ(positions[19].y, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedIn, std::vector<uint64_t>{started + 14});
}

TEST_F(TweenTest, SnappingLandsOnWholeUnitsEveryFrame) {
  element->setAnchoredPosition({0, 0.5f});
  // Start and target both lie on a half, so even the final step must be rounded rather than set to
  // the exact target.
  moveAnchorY(*element, 300.5f, 0.25f, true);
  std::vector<Vector2> positions = run(15);
  for (Vector2 p : positions) {
    EXPECT_EQ(p.y, std::round(p.y));
  }
  EXPECT_EQ(positions.back().y, 300);  // a half goes to the even neighbour
}

TEST_F(TweenTest, ANewMoveOfTheSameCoordinateReplacesTheOldOne) {
  int oldCompletions = 0;
  int newCompletions = 0;
  moveAnchorX(*element, 500, 0.25f, false, [&] { ++oldCompletions; });
  // A third of the 15 steps. The 20 frames after the second move would let both finish, so a zero
  // count shows that the first was dropped.
  run(5);
  TweenHandle next = moveAnchorX(*element, -100, 0.25f, false, [&] { ++newCompletions; });
  run(20);
  EXPECT_EQ(element->anchoredPosition().x, -100);
  EXPECT_EQ(oldCompletions, 0);
  EXPECT_EQ(newCompletions, 1);
  EXPECT_FALSE(next.running());
}

TEST_F(TweenTest, RunsWhileHiddenAndEndsWithoutCompletionWhenItsElementGoes) {
  int completions = 0;
  element->entity().setActive(false);
  moveAnchorX(*element, 300, 0.25f);
  run(15);
  EXPECT_EQ(element->anchoredPosition().x, 300);

  TweenHandle gone = moveAnchorY(*element, 300, 0.25f, false, [&] { ++completions; });
  // Destroyed before the move has run a frame; the 20 frames that follow outlast its 15 steps.
  fixture.world().destroy(element->entity());
  fixture.engine().runFrames(20);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(gone.running());
}

}  // namespace
}  // namespace platform::ui
