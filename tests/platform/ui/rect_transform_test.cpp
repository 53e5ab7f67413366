/*
 * Checks how a RectTransform turns anchors, pivot, offset and size into a rectangle on the canvas,
 * and how the canvas is fitted into a picture. A table of anchor setups is measured against one
 * parent at two sizes. Further tests separate what is laid out from what is drawn, and tie the
 * local position to the pivots. These read rectangles straight after a change, with no frame run
 * in between; the last test renders frames and looks at pixels.
 */
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "platform/ui/factory/elements.h"
#include "platform/ui/screen_canvas.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

struct LayoutCase {
  const char* name;
  RectDef def;
  Rect inSmallParent;  // canvas rectangles with the parent at (100, 200), 400 x 300
  Rect inLargeParent;  // and at (100, 200), 800 x 600
};

class AnchoredLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// The same child is read before and after its parent grows, so a rectangle kept from the first
// reading would fail the second.
TEST_P(AnchoredLayoutTest, FollowsItsAnchorsWhenTheParentResizes) {
  test::UiFixture fixture;
  Entity& canvas = createCanvas(fixture.world(), "Canvas");
  Entity& parent = createElement(canvas, "Parent", RectDef::pinned({0, 0}, {100, 200}, {400, 300}));
  Entity& child = createElement(parent, "Child", GetParam().def);
  auto& rect = *child.getComponent<RectTransform>();
  EXPECT_EQ(rect.canvasRect(), GetParam().inSmallParent);
  parent.getComponent<RectTransform>()->setSize({800, 600});
  EXPECT_EQ(rect.canvasRect(), GetParam().inLargeParent);
}

// In the middle case the small parent gives x = 100 + 200 - 25 = 275 and y = 200 + 150 - 20 = 330.
// In the top strip the anchors span the parent's width, so -40 is added to that span: 400 - 40 =
// 360 wide. Its height is a plain 60, as the anchors meet vertically, and its top lies 5 below the
// parent's top at 500, which puts y at 435.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchoredLayoutTest,
    ::testing::Values(LayoutCase{"TopLeftCorner",
                                 RectDef::pinned({0, 1}, {10, -20}, {50, 40}),
                                 {110, 440, 50, 40},
                                 {110, 740, 50, 40}},
                      LayoutCase{"Middle",
                                 RectDef::pinned({0.5f, 0.5f}, {0, 0}, {50, 40}),
                                 {275, 330, 50, 40},
                                 {475, 480, 50, 40}},
                      LayoutCase{"BottomRightCorner",
                                 RectDef::pinned({1, 0}, {-10, 10}, {50, 40}),
                                 {440, 210, 50, 40},
                                 {840, 210, 50, 40}},
                      LayoutCase{"StretchedWithInsets",
                                 RectDef::filling(20),
                                 {120, 220, 360, 260},
                                 {120, 220, 760, 560}},
                      LayoutCase{"TopStrip",
                                 {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-40, 60}},
                                 {120, 435, 360, 60},
                                 {120, 735, 760, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, ScaleAndDisplayOffsetMoveWhatIsDrawnButNotTheLayout) {
  test::UiFixture fixture;
  Entity& canvas = createCanvas(fixture.world(), "Canvas");
  Entity& parent = createElement(canvas, "Parent", RectDef::pinned({0, 0}, {100, 100}, {200, 200}));
  Entity& child = createElement(parent, "Child", RectDef::pinned({0, 0}, {20, 20}, {40, 40}));
  auto& outer = *parent.getComponent<RectTransform>();
  auto& inner = *child.getComponent<RectTransform>();

  outer.setUniformScale(2);  // about its pivot, the bottom-left corner at (100, 100)
  inner.setDisplayOffset({5, 0});
  // The parent's scale covers the offset as well: x = 100 + 2 * (20 + 5) = 150, y = 100 + 2 * 20 =
  // 140, and the size doubles to 80.
  EXPECT_EQ(inner.canvasRect(), (Rect{150, 140, 80, 80}));
  // Relative to the parent, with neither the scale nor the display offset in it.
  EXPECT_EQ(inner.layoutRect(), (Rect{20, 20, 40, 40}));
}

TEST(RectTransformTest, LocalPositionIsThePivotFromTheParentsPivot) {
  test::UiFixture fixture;
  Entity& canvas = createCanvas(fixture.world(), "Canvas");
  RectDef view = RectDef::pinned({0.5f, 0.5f}, {}, {600, 300});
  // Puts the view's pivot on its top-left corner, where the content's anchor and pivot lie too.
  // The two pivots then coincide and the local position starts at zero.
  view.pivot = {0, 1};
  Entity& parent = createElement(canvas, "View", view);
  Entity& child = createElement(parent, "Content", RectDef::pinned({0, 1}, {}, {1800, 300}));
  auto& content = *child.getComponent<RectTransform>();
  EXPECT_EQ(content.localPosition(), (Vector2{0, 0}));

  content.setLocalPosition({-600, 0});
  // Equal to the local position only because the content's anchor sits on the parent's pivot.
  EXPECT_EQ(content.anchoredPosition(), (Vector2{-600, 0}));
  EXPECT_EQ(content.canvasRect().x, parent.getComponent<RectTransform>()->canvasRect().x - 600);
}

// The canvas is the reference screen whatever the window: a corner stays a corner, scaled.
TEST(ScreenCanvasTest, DrawsTheReferenceLayoutScaledIntoEveryPicture) {
  struct Screen {
    int width;
    int height;
    Vector2 insideCorner;   // output pixels inside the top-right square
    Vector2 outsideCorner;  // output pixels just left of it
  };
  // The square covers x 920 to 1040 on the canvas. At a quarter scale that is 230 to 260, so 243
  // is inside and 228 outside. The 960 x 960 picture is limited by its height: scale 0.5 makes the
  // canvas 540 wide, centred with 210 on either side, and the square runs from 670 to 730.
  for (Screen screen :
       {Screen{270, 480, {243, 25}, {228, 25}}, Screen{540, 960, {486, 50}, {456, 50}},
        Screen{960, 960, {693, 50}, {663, 50}}}) {
    test::UiFixture fixture(screen.width, screen.height);
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    createImage(canvas, "Corner", RectDef::pinned({1, 1}, {-40, -40}, {120, 120}), nullptr,
                {1, 0, 0, 1});
    platform::Image frame = fixture.frame();
    // Picture rows count from the top, unlike canvas y, so a small y here is near the top edge.
    auto at = [&](Vector2 p) { return frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_EQ(at(screen.insideCorner), (Color{1, 0, 0, 1})) << screen.width << "x" << screen.height;
    EXPECT_NE(at(screen.outsideCorner), (Color{1, 0, 0, 1}))
        << screen.width << "x" << screen.height;
  }
}

}  // namespace
}  // namespace platform::ui
