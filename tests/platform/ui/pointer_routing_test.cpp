/*
 * Checks who gets a pointer press: a UI control, the scroll view around it, or the game. Scripted
 * pointer input goes in through the fixture and the engine runs one frame per step. A probe
 * component records what Input and Selection report during its own update, and bound click
 * counters and drag subscriptions record what the UI did. Since the probe reads in the middle of a
 * frame, the tests also fix the order: the UI handles the press and the selection before game
 * components update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/input.h"
#include "platform/kit/alerts.h"
#include "platform/ui/button.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/factory/elements.h"
#include "platform/ui/selection.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// What game code sees of the pointer in each frame's update.
struct Seen {
  bool pressed;
  bool held;
  bool released;
  // Whether a UI element was selected at that moment in the frame, not at its end.
  bool anySelected;
};

// Stands in for game code: adds one record per update, so the index in frames counts the frames
// run since the list was last cleared.
class GameProbe : public Component {
 public:
  std::vector<Seen> frames;

 private:
  void update() override {
    frames.push_back({Input::pointerPressed(), Input::pointerHeld(), Input::pointerReleased(),
                      Selection::any()});
  }
};

class Clicks : public Component {
 public:
  int count = 0;
  void Count() { ++count; }
};

// A button in the middle of the screen over a panel, beside empty space.
class PointerRoutingTest : public ::testing::Test {
 protected:
  // On the 1080 x 1920 canvas the button covers x 390 to 690 and y 900 to 1020, and the panel x
  // 140 to 940 and y 600 to 1200. So y = 700 is on the panel below the button, and y = 200 is
  // below both.
  static constexpr Vector2 kOnButton{540, 960};
  static constexpr Vector2 kOnPanel{540, 700};
  static constexpr Vector2 kEmpty{540, 200};

  void SetUp() override {
    probe = &fixture.world().createEntity("Game").addComponent<GameProbe>();
    clicks = &fixture.world().createEntity("Clicks").addComponent<Clicks>();
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    createPanel(canvas, "Panel", RectDef::pinned({0.5f, 0.5f}, {0, -60}, {800, 600}));
    button = &createButton(canvas, "Button", RectDef::pinned({0.5f, 0.5f}, {}, {300, 120}),
                           {.text = "Go"});
    button->onClick().bind(*clicks, &Clicks::Count);
  }

  // A press and release, and what the game saw in those two frames.
  std::vector<Seen> tap(Vector2 at) {
    // Drops the records of earlier frames, so that index 0 is the press and index 1 the release.
    probe->frames.clear();
    fixture.tap(at);
    return probe->frames;
  }

  test::UiFixture fixture;
  GameProbe* probe = nullptr;
  Clicks* clicks = nullptr;
  Button* button = nullptr;
};

TEST_F(PointerRoutingTest, APressOnAButtonReachesTheButtonAndNotTheGame) {
  std::vector<Seen> seen = tap(kOnButton);
  EXPECT_EQ(clicks->count, 1);
  ASSERT_EQ(seen.size(), 2u);
  for (const Seen& frame : seen) {
    EXPECT_FALSE(frame.pressed || frame.held || frame.released);
    // Holds in the press frame already: the button is selected on the press, not on the click that
    // follows the release.
    EXPECT_TRUE(frame.anySelected);
  }
  EXPECT_EQ(Selection::current(), button);
}

TEST_F(PointerRoutingTest, APressOnEmptySpaceClearsTheSelectionBeforeTheGameSeesIt) {
  // Selects the button first; without a selection there would be nothing to clear.
  tap(kOnButton);
  std::vector<Seen> seen = tap(kEmpty);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].pressed);
  EXPECT_FALSE(seen[0].anySelected);
  EXPECT_TRUE(seen[1].released);
  // Still the one click from the first tap.
  EXPECT_EQ(clicks->count, 1);
}

TEST_F(PointerRoutingTest, APressOnAPanelReachesTheGameAndClearsTheSelection) {
  tap(kOnButton);
  std::vector<Seen> seen = tap(kOnPanel);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].pressed);
  EXPECT_FALSE(seen[0].anySelected);
  EXPECT_TRUE(seen[1].released);
}

// Only a control that takes the press or a drag keeps it from the game; text and meters do not.
TEST_F(PointerRoutingTest, OnlyAnInteractableControlKeepsThePressFromTheGame) {
  // Adds to the canvas that SetUp made instead of opening a second one.
  Entity& canvas = *fixture.world().find("Canvas");
  // With the anchor at (0, 0) the pivot is the bottom-left corner, so this rectangle and the two
  // below start at the very points tapped in the cases.
  createLabel(canvas, "Label", RectDef::pinned({0, 0}, {540, 1500}, {400, 100}), {.text = "Ink"});
  createSlider(canvas, "Meter", RectDef::pinned({0, 0}, {540, 1650}, {600, 60}),
               {.interactable = false});
  createSlider(canvas, "Slider", RectDef::pinned({0, 0}, {540, 1800}, {600, 60}), {});
  struct Case {
    const char* what;
    Vector2 at;
    bool gameSees;
  };
  // The meter and the slider are the same control and differ in the interactable flag alone, so
  // that flag decides who gets the press.
  for (const Case& c : {Case{"button", kOnButton, false}, Case{"panel", kOnPanel, true},
                        Case{"label", {540, 1500}, true}, Case{"meter", {540, 1650}, true},
                        Case{"slider", {540, 1800}, false}, Case{"empty space", kEmpty, true}}) {
    std::vector<Seen> seen = tap(c.at);
    ASSERT_EQ(seen.size(), 2u) << c.what;
    // The press shows in the first frame and the release in the second; a control must keep both
    // from the game, or the game would see half a tap.
    EXPECT_EQ(seen[0].pressed, c.gameSees) << c.what;
    EXPECT_EQ(seen[1].released, c.gameSees) << c.what;
  }
}

TEST_F(PointerRoutingTest, AnOpenAlertKeepsEveryPressOffTheGameUnderIt) {
  constexpr int kSettle = 30;
  ASSERT_NE(kit::showAlert("Exit Game", "Are you sure?", "Yes", "No"), nullptr);
  // Half a second for the alert to settle before the taps begin.
  fixture.engine().runFrames(kSettle);
  // Its scrim over empty space and over the button, and its card beside the text.
  for (Vector2 at : {kEmpty, kOnButton, Vector2{540, 1100}}) {
    std::vector<Seen> seen = tap(at);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].pressed || seen[1].released) << at.x << ", " << at.y;
  }
  // The tap on the button's place was stopped by the scrim, so the button below did not click
  // either.
  EXPECT_EQ(clicks->count, 0);
}

TEST_F(PointerRoutingTest, AButtonThatIsNotInteractableNeitherClicksNorIsSelected) {
  button->setInteractable(false);
  std::vector<Seen> seen = tap(kOnButton);
  EXPECT_EQ(clicks->count, 0);
  // The panel behind the button does not hold the press back either.
  EXPECT_TRUE(seen[0].pressed);  // a greyed button is no control: the game may draw on it
  EXPECT_FALSE(seen[0].anySelected);
}

TEST_F(PointerRoutingTest, AReleaseAwayFromTheButtonIsNoClick) {
  // Input is scripted by frame number, starting from the next frame to run; the engine must then
  // run as many frames as were scripted, here three.
  uint64_t frame = fixture.nextFrame();
  fixture.pointer().press(frame, kOnButton.x, kOnButton.y);
  fixture.pointer().hold(frame + 1, kEmpty.x, kEmpty.y);
  fixture.pointer().release(frame + 2, kEmpty.x, kEmpty.y);
  fixture.engine().runFrames(3);
  EXPECT_EQ(clicks->count, 0);
  // The button must let go of its pressed state even though the release came elsewhere.
  EXPECT_FALSE(button->isPressed());
}

// Buttons in a scroll view: a tap clicks, a drag scrolls and tells where it started and ended.
class ScrollRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clicks = &fixture.world().createEntity("Clicks").addComponent<Clicks>();
    Entity& canvas = createCanvas(fixture.world(), "Canvas");
    // The view spans y 500 to 900 and its content is 3000 wide, so it can scroll by 1920. The
    // button inside is centred on (250, 700) and covers x 100 to 400.
    scroll = &createScrollView(canvas, "Scroll", RectDef::pinned({0, 0}, {0, 500}, {1080, 400}),
                               {.contentSize = {3000, 400}, .inertia = false});
    Button& inside = createButton(scroll->content()->entity(), "Inside",
                                  RectDef::pinned({0, 0.5f}, {100, 0}, {300, 150}), {});
    inside.onClick().bind(*clicks, &Clicks::Count);
    subscriptions.push_back(
        scroll->beganDrag().subscribe([this](const PointerData& data) { began.push_back(data); }));
    subscriptions.push_back(
        scroll->endedDrag().subscribe([this](const PointerData& data) { ended.push_back(data); }));
  }

  test::UiFixture fixture;
  Clicks* clicks = nullptr;
  ScrollView* scroll = nullptr;
  std::vector<PointerData> began;
  std::vector<PointerData> ended;
  std::vector<Subscription> subscriptions;
};

TEST_F(ScrollRoutingTest, ATapOnAButtonInsideClicksItWithoutADrag) {
  fixture.tap({250, 700});
  EXPECT_EQ(clicks->count, 1);
  EXPECT_TRUE(began.empty());
  EXPECT_TRUE(ended.empty());
}

TEST_F(ScrollRoutingTest, ADragNotifiesThePressAndCurrentPositionsAndMovesTheContent) {
  uint64_t frame = fixture.nextFrame();
  fixture.pointer().press(frame, 250, 700);
  fixture.pointer().hold(frame + 1, 245, 700);  // within the threshold: still a press
  // 50 units from the press, past the threshold: the drag begins here, and x = 200 becomes the
  // point that scrolling is measured from.
  fixture.pointer().hold(frame + 2, 200, 705);
  fixture.pointer().hold(frame + 3, 120, 705);
  // The release moves the content too: it ends at 100 - 200 = -100, where stopping at the last
  // hold would give -80.
  fixture.pointer().release(frame + 4, 100, 705);
  fixture.engine().runFrames(5);

  // The press began on the button, but once it turns into a drag it no longer counts as a click.
  EXPECT_EQ(clicks->count, 0);
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(began[0].pressPosition, (Vector2{250, 700}));
  EXPECT_EQ(began[0].position, (Vector2{200, 705}));
  ASSERT_EQ(ended.size(), 1u);
  EXPECT_EQ(ended[0].pressPosition, (Vector2{250, 700}));
  EXPECT_EQ(ended[0].position, (Vector2{100, 705}));
  // Only horizontally, and only from where the drag began.
  EXPECT_EQ(scroll->content()->localPosition(), (Vector2{-100, 0}));
}

TEST_F(ScrollRoutingTest, ClampedContentStopsAtItsEdgeUnrestrictedGoesOn) {
  for (ScrollMovement movement : {ScrollMovement::Clamped, ScrollMovement::Unrestricted}) {
    scroll->setMovement(movement);
    // Both runs share one view, so each has to start from the same place.
    scroll->content()->setLocalPosition({});
    uint64_t frame = fixture.nextFrame();
    fixture.pointer().press(frame, 250, 700);
    fixture.pointer().hold(frame + 1, 300, 700);
    fixture.pointer().release(frame + 2, 400, 700);
    fixture.engine().runFrames(3);
    // The drag begins at x = 300 and ends at 400, which asks for +100. The content's left edge
    // already lies on the view's, so clamping leaves it at 0.
    float expected = movement == ScrollMovement::Clamped ? 0 : 100;
    EXPECT_EQ(scroll->content()->localPosition().x, expected);
  }
}

TEST_F(ScrollRoutingTest, WithInertiaTheContentGlidesOnAfterAFlickWithoutItStops) {
  scroll->setMovement(ScrollMovement::Unrestricted);
  for (bool inertia : {false, true}) {
    scroll->setInertia(inertia);
    scroll->content()->setLocalPosition({});
    uint64_t frame = fixture.nextFrame();
    // On bare content, to the right of the button.
    fixture.pointer().press(frame, 800, 700);
    fixture.pointer().hold(frame + 1, 750, 700);
    fixture.pointer().hold(frame + 2, 700, 700);
    fixture.pointer().release(frame + 3, 650, 700);
    // Four frames replay the input and ten are left for gliding.
    fixture.engine().runFrames(14);
    float x = scroll->content()->localPosition().x;
    if (inertia) {
      EXPECT_LT(x, -150);
    } else {
      // The drag begins at 750 and ends at 650, so the content moves by exactly -100. With inertia
      // it must glide at least 50 further.
      EXPECT_EQ(x, -100);
    }
  }
}

}  // namespace
}  // namespace platform::ui
