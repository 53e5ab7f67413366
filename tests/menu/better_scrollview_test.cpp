/*
 * Checks how BetterScrollview pages through a scroll view: where a drag comes to rest, how long
 * the snap takes, which pages stay enabled and where a direct jump lands. The fixture builds a
 * real view in a headless engine, then plays the part of the finger by calling the drag handlers
 * and placing the content itself. Snaps advance with engine frames, so a test has to run frames
 * between ending a drag and reading the position.
 */
#include "menu/better_scrollview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/render/display.h"
#include "platform/standard_systems.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"
#include "platform/ui/scroll_view.h"

namespace Inkworks::test {
namespace {

namespace ui = platform::ui;

constexpr float kPage = 100;

// A scroll view over `pages` pages of kPage, each with a picture and a caption.
class PagingTest : public ::testing::Test {
 public:
  PagingTest() {
    platform::addStandardSystems(
        engine,
        {.display = platform::createDisplay({.headless = true, .width = 54, .height = 96})});
  }

  BetterScrollview& build(int pages) {
    auto& world = engine.world();
    platform::Entity& canvas = ui::createCanvas(world, "Canvas");
    ui::ScrollView& view = ui::createScrollView(canvas, "Pages", ui::RectDef::filling(),
                                                {.contentSize = {kPage, kPage}});
    // A cell of 90 plus a gap of 10 makes one step exactly kPage wide, which pagePosition and
    // standAt rely on.
    auto& grid = view.content()->entity().addComponent<ui::GridLayout>();
    grid.setCellSize({kPage - 10, kPage});
    grid.setSpacing({10, 0});
    for (int i = 0; i < pages; ++i) {
      ui::Image& page = ui::createImage(view.content()->entity(), "Page", {});
      ui::createLabel(page.entity(), "Caption", {}, {.text = std::to_string(i)});
    }
    // Added once the pages exist, and followed by a frame before a test uses it.
    paging_ = &view.entity().addComponent<BetterScrollview>();
    engine.runFrame();
    return *paging_;
  }
  // The pointer at `position`, pressed at (500, 500).
  static ui::PointerData at(platform::Vector2 position) {
    return {.pressPosition = {500, 500}, .position = position, .delta = {}};
  }
  // The content moves left as the pages advance: at x = -250 the view stands at page 2.5.
  float pagePosition() const { return -paging_->content->localPosition().x / kPage; }
  void standAt(float page) { paging_->content->setLocalPosition({-page * kPage, 0}); }
  // A drag that leaves the content at `page`; a flick moves the finger far in its frame.
  void dragTo(float page, bool flick) {
    paging_->OnBeginDrag(at({500, 500}));
    engine.runFrame();
    standAt(page);
    // A flick ends 300 units from the press after a single frame; otherwise the pointer ends where
    // it was pressed, so just the content's place counts.
    paging_->OnEndDrag(at({flick ? 200.0f : 500.0f, 500}));
    // Long enough for the snap to finish, since callers read the resting place straight away.
    engine.runFrames(40);
  }
  std::vector<bool> pagesOn() const {
    std::vector<bool> on;
    for (platform::Transform* page : paging_->content->entity().transform().children()) {
      // The picture sits on the page itself and the caption on a child; both must be switched
      // together.
      const bool image = page->entity().getComponent<ui::Image>()->enabled();
      const bool label = page->entity().getComponentInChildren<ui::Label>()->enabled();
      EXPECT_EQ(image, label);
      on.push_back(image);
    }
    return on;
  }

  platform::Engine engine;

 private:
  BetterScrollview* paging_ = nullptr;
};

TEST_F(PagingTest, AtTheEndOfADragSnapsToAWholePage) {
  struct Case {
    float endsAt;
    int prevIndex;
    bool flick;
    int page;
  };
  // A flick shifts the position half a page along the drag before rounding: from page 2 to 2.3
  // gives 2.8 and page 3, from page 2 back to 1.8 gives 1.3 and page 1. The result is held within
  // 0 to 4, so -0.7 rounds to -1 but rests on 0, and 5.6 rounds to 6 but rests on 4.
  const Case cases[] = {
      {2.4f, -1, false, 2}, {2.5f, -1, false, 2},  // halves go to the even page
      {3.5f, -1, false, 4}, {2.3f, 2, true, 3},    // a flick goes on along the drag
      {1.8f, 2, true, 1},   {2.0f, 1, true, 2},    // round(2.5) is 2: it stays
      {2.3f, -1, true, 2},                         // the first drag is never a flick
      {2.3f, 2, false, 2},  {-0.7f, 0, false, 0},  // past the first page
      {5.6f, 3, false, 4},                         // past the last page
  };
  BetterScrollview& paging = build(5);
  EXPECT_FLOAT_EQ(paging.ItemWidth(), kPage);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.endsAt << " after " << c.prevIndex << (c.flick ? " flicked" : ""));
    // Set by hand so that a case does not depend on where the one before it came to rest; -1
    // stands for no earlier drag.
    paging.prevIndex = c.prevIndex;
    dragTo(c.endsAt, c.flick);
    EXPECT_FLOAT_EQ(pagePosition(), static_cast<float>(c.page));
    EXPECT_EQ(paging.prevIndex, c.page);
  }
}

TEST_F(PagingTest, SnapsOverSnapTimeAndAZeroSnapTimeMovesNothing) {
  BetterScrollview& paging = build(5);
  paging.snapTime = 0.3f;
  paging.OnBeginDrag({});
  standAt(1.4f);
  paging.OnEndDrag({});
  // 0.3 seconds are 18 frames at 60 a second, so 9 frames are half the way and the 12 after them
  // pass the end.
  engine.runFrames(9);
  EXPECT_GT(pagePosition(), 1.0f) << "still on its way after 9 of 18 frames";
  engine.runFrames(12);
  EXPECT_FLOAT_EQ(pagePosition(), 1.0f);

  paging.snapTime = 0;
  dragTo(2.3f, false);
  EXPECT_FLOAT_EQ(pagePosition(), 2.3f);
}

TEST_F(PagingTest, ANewDragStopsTheSnapUnderWay) {
  BetterScrollview& paging = build(5);
  paging.OnBeginDrag({});
  standAt(1.4f);
  paging.OnEndDrag({});
  engine.runFrames(3);
  paging.OnBeginDrag({});
  // Read after the second drag begins; a snap still running would move the content during the next
  // 30 frames.
  const float held = pagePosition();
  engine.runFrames(30);
  EXPECT_FLOAT_EQ(pagePosition(), held);
}

TEST_F(PagingTest, OnlyThePageShownAndItsNeighboursStayOn) {
  BetterScrollview& paging = build(6);
  // Three pages stay on even at the ends, where the window shifts inwards: index 0 keeps 0 to 2
  // and index 5 keeps 3 to 5.
  paging.DisableInvisibleItems(0);
  EXPECT_EQ(pagesOn(), (std::vector<bool>{true, true, true, false, false, false}));
  paging.DisableInvisibleItems(5);
  EXPECT_EQ(pagesOn(), (std::vector<bool>{false, false, false, true, true, true}));
  paging.DisableInvisibleItems(2);
  EXPECT_EQ(pagesOn(), (std::vector<bool>{false, true, true, true, false, false}));
  // With index -1 the page is taken from the content's position: 3.6 rounds to 4, which keeps 3 to
  // 5, while -2 is treated as the first page.
  standAt(3.6f);
  paging.DisableInvisibleItems(-1);
  EXPECT_EQ(pagesOn(), (std::vector<bool>{false, false, false, true, true, true}));
  standAt(-2);
  paging.DisableInvisibleItems(-1);
  EXPECT_EQ(pagesOn(), (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(PagingTest, FewerThanFourPagesAllStayOn) {
  BetterScrollview& paging = build(3);
  for (int index : {-1, 0, 1, 2}) {
    paging.DisableInvisibleItems(index);
    EXPECT_EQ(pagesOn(), (std::vector<bool>{true, true, true})) << index;
  }
}

TEST_F(PagingTest, SnapToElementJumpsOnlyToAPageThatExists) {
  BetterScrollview& paging = build(4);
  // No frame runs before the check, so the jump has to take effect at once.
  paging.SnapToElement(3);
  EXPECT_FLOAT_EQ(pagePosition(), 3);
  // Four pages have indices 0 to 3; an index just outside either end leaves the content where it
  // was.
  paging.SnapToElement(4);
  paging.SnapToElement(-1);
  EXPECT_FLOAT_EQ(pagePosition(), 3);
}

TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbour) {
  // Negative halves follow the same rule, so -1.5 goes to -2 and -0.5 to 0; -0.7 gives -1, where
  // cutting off the fraction would give 0.
  const std::pair<float, int> cases[] = {{2.5f, 2}, {3.5f, 4}, {-0.5f, 0},  {-1.5f, -2},
                                         {2.4f, 2}, {2.6f, 3}, {-0.7f, -1}, {0, 0}};
  for (auto [value, rounded] : cases) {
    EXPECT_EQ(RoundHalfToEven(value), rounded) << value;
  }
}

}  // namespace
}  // namespace Inkworks::test
