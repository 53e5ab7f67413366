/*
 * Puts the back button handler into a UI fixture and checks the exit alert it raises and what each
 * answer does. The fixture class runs one frame so that the handler has started; after that a test
 * presses back, lets the alert settle, and taps a button at the centre of its canvas rectangle.
 * Only Yes asks the engine to quit.
 */
#include <gtest/gtest.h>

#include <string>

#include "../platform/ui/ui_fixture.h"
#include "platform/core/log.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "services/android_back_button_handler.h"

namespace Inkworks {
namespace {

// Long enough for an alert to pop in or out.
constexpr int kSettle = 30;

class BackButtonTest : public ::testing::Test {
 protected:
  BackButtonTest() {
    fixture.world().createEntity("Back").addComponent<AndroidBackButtonHandler>();
    fixture.engine().runFrame();
  }

  void pressBack() {
    fixture.pointer().back(fixture.nextFrame());
    fixture.engine().runFrames(kSettle);
  }
  // Counts alerts by name and by being active in the hierarchy, so an inactive one does not count
  // even if its entity is still in the world.
  size_t alertsUp() {
    size_t count = 0;
    for (const auto& entity : fixture.world().entities()) {
      count += entity->name() == "Alert" && entity->activeInHierarchy() ? 1 : 0;
    }
    return count;
  }
  platform::Transform& card() { return *fixture.world().find("Alert")->transform().find("Card"); }
  std::string text(const std::string& path) {
    return card().find(path)->entity().getComponent<platform::ui::Label>()->text();
  }
  void press(int button) {
    platform::Transform& found = *card().find("Button" + std::to_string(button));
    platform::Rect area = found.entity().getComponent<platform::ui::RectTransform>()->canvasRect();
    fixture.tap({area.x + area.width / 2, area.y + area.height / 2});
    fixture.engine().runFrames(kSettle);
  }

  platform::test::UiFixture fixture;
};

TEST_F(BackButtonTest, BackAsksBeforeExitingAndNoCarriesOn) {
  EXPECT_EQ(alertsUp(), 0u);
  pressBack();
  ASSERT_EQ(alertsUp(), 1u);
  EXPECT_EQ(text("Title"), "Exit Game");
  EXPECT_EQ(text("Message"), "Are you sure you want to exit?");
  EXPECT_EQ(text("Button0/Text"), "Yes");
  EXPECT_EQ(text("Button1/Text"), "No");

  press(1);
  EXPECT_EQ(alertsUp(), 0u);
  fixture.engine().runFrames(kSettle);
  EXPECT_FALSE(fixture.engine().quitRequested()) << "the game goes on";
}

TEST_F(BackButtonTest, EveryPressAsksAgainAndYesEndsTheRun) {
  pressBack();
  pressBack();
  EXPECT_EQ(alertsUp(), 2u);
  // No takes away a single alert, so the count goes from 2 to 1 and the Yes that follows still has
  // an alert to land on.
  press(1);
  EXPECT_EQ(alertsUp(), 1u);
  EXPECT_FALSE(fixture.engine().quitRequested());
  press(0);
  EXPECT_TRUE(fixture.engine().quitRequested());
}

}  // namespace
}  // namespace Inkworks
