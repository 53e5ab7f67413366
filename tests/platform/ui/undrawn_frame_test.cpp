#include <gtest/gtest.h>

#include <optional>

#include "platform/core/sequence.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/tween.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

constexpr int kFrames = 12;

// A tweened image, and a grid that gets a second cell while the finger is down (no hovering,
// so only drawing lays the grid out).
struct Scene {
  explicit Scene(World& world) {
    Entity& canvas = createCanvas(world, "Canvas");
    Image& moving = createImage(canvas, "Moving", RectDef::pinned({0, 0}, {0, 0}, {80, 80}),
                                nullptr, {0.8f, 0.2f, 0.1f, 1});
    moveAnchorX(*moving.entity().getComponent<RectTransform>(), 400, 0.5f);
    Entity& holder = createElement(canvas, "Grid", RectDef::pinned({0, 0}, {0, 300}, {300, 300}));
    holder.addComponent<GridLayout>().setCellSize({120, 60});
    createImage(holder, "First", RectDef::pinned({0.5f, 0.5f}, {}, {1, 1}));
    grid = &holder;
  }
  RectTransform& addCell() {
    return *createImage(*grid, "Second", RectDef::pinned({0.5f, 0.5f}, {}, {1, 1}))
                .entity()
                .getComponent<RectTransform>();
  }
  Entity* grid = nullptr;
};

struct Counter : Component {};

Sequence countEndsOfFrame(int& count) {
  for (;;) {
    co_await endOfFrame();
    ++count;
  }
}

// What a run shows at its last frame, where its grid had put the cell the frame before, and how
// often the end of a frame came.
struct Outcome {
  platform::Image picture;
  Rect cell;
  int endsOfFrame = 0;
};

Outcome run(bool drawEveryFrame) {
  test::UiFixture fixture(270, 480);
  fixture.renderer().setDrawEveryFrame(drawEveryFrame);
  Scene scene(fixture.world());
  Outcome outcome;
  fixture.world().createEntity("Counter").addComponent<Counter>().startSequence(
      countEndsOfFrame(outcome.endsOfFrame));
  for (int frame = 1; frame <= kFrames; ++frame) {
    fixture.pointer().hold(static_cast<uint64_t>(frame), 500, 900);
  }
  fixture.pointer().press(1, 500, 900);
  fixture.engine().runFrames(3);
  RectTransform& second = scene.addCell();
  fixture.engine().runFrames(kFrames - 4);
  outcome.cell = second.canvasRect();
  fixture.renderer().requestDraw();
  outcome.picture = fixture.frame();
  return outcome;
}

// Frames that are not drawn still move the tweens, lay out the grids and resume the sequences
// that wait for the end of the frame, so the frame finally drawn is the same picture.
TEST(UndrawnFrameTest, OnlyTheDrawingIsSkipped) {
  Outcome every = run(true);
  Outcome asked = run(false);
  EXPECT_EQ(asked.cell, every.cell);
  EXPECT_EQ(asked.endsOfFrame, kFrames);
  EXPECT_EQ(every.endsOfFrame, kFrames);
  ASSERT_FALSE(every.picture.empty());
  EXPECT_TRUE(asked.picture.pixels == every.picture.pixels);
}

TEST(UndrawnFrameTest, AFrameIsDrawnOnlyWhenAsked) {
  test::UiFixture fixture(60, 40);
  fixture.renderer().setDrawEveryFrame(false);
  EXPECT_TRUE(fixture.frame().empty());
  fixture.renderer().requestDraw();
  EXPECT_TRUE(fixture.renderer().drawsThisFrame());
  EXPECT_EQ(fixture.frame().width, 60);
  // The request lasted one frame.
  EXPECT_FALSE(fixture.renderer().drawsThisFrame());
}

}  // namespace
}  // namespace platform::ui
