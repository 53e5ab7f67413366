/*
 * Opens the leaderboard view in a test world, runs enough frames for its animation to finish and
 * then inspects the entities it built by their paths under "Leaderboards". Most tests hand the
 * view made-up rankings directly, while the last goes through the game service to cover the route
 * from a reported score to a row on screen. Taps and raw pointer events check that the open view
 * blocks input both to the interface beneath it and to the game.
 */
#include "platform/kit/desktop/leaderboard_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../ui/ui_fixture.h"
#include "../env_guard.h"
#include "platform/input/input.h"
#include "platform/kit/game_service.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace platform::kit {
namespace {

// Long enough for the view to pop in or out.
constexpr int kSettle = 30;

// Values fall by 10 from 1000, so the list is already in rank order and has no ties: the seventh
// player gets 940.
std::vector<LeaderboardEntry> ranked(const std::vector<const char*>& players) {
  std::vector<LeaderboardEntry> entries;
  std::int64_t value = 1000;
  for (const char* player : players) {
    entries.push_back({player, value, "2026-12-24 10:00:00"});
    value -= 10;
  }
  return entries;
}

// Being a component, it can sit on the canvas entity beside the button whose click is bound to it.
struct PressCounter : Component {
  int presses = 0;
  void press() { ++presses; }
};

class LeaderboardViewTest : public ::testing::Test {
 protected:
  // Searches from the world each time instead of keeping a pointer, since the view is destroyed
  // and reopened within a test. Null means that either the view or the path is absent.
  Transform* find(const std::string& path) {
    Entity* view = fixture.world().find("Leaderboards");
    return view != nullptr ? view->transform().find(path) : nullptr;
  }
  // A missing path gives "(none)", so a comparison fails with a readable message. The entity at
  // the path must carry a label.
  std::string text(const std::string& path) {
    Transform* found = find(path);
    return found != nullptr ? found->entity().getComponent<ui::Label>()->text() : "(none)";
  }
  // The canvas rectangle is where the element is at this moment, so call this after the view has
  // settled or the tap may land beside it.
  Vector2 middleOf(const std::string& path) {
    Transform* found = find(path);
    EXPECT_NE(found, nullptr) << path;
    Rect area = found->entity().getComponent<ui::RectTransform>()->canvasRect();
    return {area.x + area.width / 2, area.y + area.height / 2};
  }

  test::UiFixture fixture;
};

TEST_F(LeaderboardViewTest, ShowsTheTopRowsAndMarksThePlayersBringingItInFromBelow) {
  const std::vector<const char*> seven = {"Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Ann"};
  const struct {
    const char* what;
    std::vector<const char*> players;
    std::string player;
    std::vector<std::string> ranks;
    // Counts rows on the card from 0, not ranks: Ann in seventh place has rank "7" but sits in row
    // 4.
    int marked;  // the row, or -1
  } cases[] = {
      {"the player seventh", seven, "Ann", {"1", "2", "3", "4", "7"}, 4},
      {"the player second",
       {"Bo", "Ann", "Cy", "Di", "Ed", "Flo"},
       "Ann",
       {"1", "2", "3", "4", "5"},
       1},
      {"the player absent", {"Bo", "Cy", "Di"}, "Ann", {"1", "2", "3"}, -1},
      {"nobody signed in", seven, "", {"1", "2", "3", "4", "5"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LeaderboardView::open(fixture.world(), {{{"High Score", ranked(c.players)}}, c.player});
    fixture.engine().runFrames(kSettle);
    std::vector<std::string> ranks;
    // Stops at the first row that does not exist, so comparing the collected ranks also checks how
    // many rows there are.
    for (int row = 0; find("Card/Board0/Row" + std::to_string(row)) != nullptr; ++row) {
      const std::string at = "Card/Board0/Row" + std::to_string(row);
      ranks.push_back(text(at + "/Rank"));
      // Checks both directions, a mark on the expected row and none on the others. With -1 no row
      // matches, so a mark anywhere fails.
      EXPECT_EQ(find(at + "/Mark") != nullptr, row == c.marked) << at;
      if (row == c.marked) {
        EXPECT_EQ(text(at + "/Player"), c.player);
      }
    }
    EXPECT_EQ(ranks, c.ranks);
    EXPECT_EQ(text("Card/Board0/Heading"), "High Score");
    // Removes the view at once, without its closing animation, so that the next case's lookups by
    // name cannot hit this one.
    fixture.world().destroyImmediate(*fixture.world().find("Leaderboards"));
  }
}

TEST_F(LeaderboardViewTest, AnEmptyBoardSaysSo) {
  LeaderboardView::open(fixture.world(),
                        {{{"High Score", {}}, {"Most Heart", ranked({"Ann"})}}, "Ann"});
  fixture.engine().runFrames(kSettle);
  EXPECT_EQ(text("Card/Board0/Empty"), "No scores yet");
  EXPECT_EQ(find("Card/Board0/Row0"), nullptr);
  EXPECT_EQ(text("Card/Board1/Row0/Value"), "1000");
  EXPECT_EQ(text("Card/Subtitle"), "Signed in as Ann");
}

TEST_F(LeaderboardViewTest, OnlyTheCloseButtonClosesItAndNothingUnderItNorTheGameHearsAPress) {
  // A button filling the whole screen lies under the view, so a tap that leaks through at any
  // point is counted.
  Entity& under = ui::createCanvas(fixture.world(), "Under");
  auto& counter = under.addComponent<PressCounter>();
  ui::createButton(under, "Everywhere", ui::RectDef::filling(), {.text = "Under"})
      .onClick()
      .bind(counter, &PressCounter::press);
  LeaderboardView::open(fixture.world(), {{{"High Score", ranked({"Ann"})}}, "Ann"});
  fixture.engine().runFrames(kSettle);
  fixture.tap(middleOf("Card/Board0/Row0"));
  fixture.tap({20, 20});  // the dimmed screen around the card
  fixture.engine().runFrames(kSettle);
  ASSERT_NE(fixture.world().find("Leaderboards"), nullptr);
  EXPECT_EQ(counter.presses, 0);
  // Press and release are sent in separate frames here, because the game's pressed state has to be
  // read in the very frame of the press.
  for (const Vector2 at : {middleOf("Card/Board0/Row0"), Vector2{20, 20}}) {
    fixture.pointer().press(fixture.nextFrame(), at.x, at.y);
    fixture.engine().runFrame();
    EXPECT_FALSE(Input::pointerPressed()) << "the game hears no press on the view";
    fixture.pointer().release(fixture.nextFrame(), at.x, at.y);
    fixture.engine().runFrame();
  }

  fixture.tap(middleOf("Card/Close"));
  fixture.engine().runFrames(kSettle);
  EXPECT_EQ(fixture.world().find("Leaderboards"), nullptr);
  // The same point that was swallowed earlier now reaches the button, which shows that the
  // blocking goes away with the view.
  fixture.tap({20, 20});
  EXPECT_EQ(counter.presses, 1) << "the button under it is reachable again";
}

TEST_F(LeaderboardViewTest, TheKitShowsBothBoardsFromItsBook) {
  // Both variables are set before the service starts, and the guards put the old values back when
  // the test ends.
  test::EnvGuard name("INKWORKS_PLAYER_NAME", "Ann");
  test::EnvGuard answer("INKWORKS_SIGN_IN", "on");
  initialiseGameService();
  // Reported in the opposite order to the one expected on the card, so the board order cannot come
  // from the order of reports.
  reportScore("Most Heart", 12);
  reportScore("High Score", 340);
  showLeaderboards();
  fixture.engine().runFrames(kSettle);
  EXPECT_EQ(text("Card/Board0/Heading"), "High Score");
  EXPECT_EQ(text("Card/Board0/Row0/Value"), "340");
  EXPECT_EQ(text("Card/Board1/Heading"), "Most Heart");
  EXPECT_EQ(text("Card/Board1/Row0/Value"), "12");
  EXPECT_NE(find("Card/Board1/Row0/Mark"), nullptr);
}

}  // namespace
}  // namespace platform::kit
