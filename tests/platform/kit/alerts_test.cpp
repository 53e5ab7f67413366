/*
 * Drives alerts through a running engine: a test shows one, lets it pop in, taps a point worked
 * out from the dialog's own layout and reads the indices its handler received. The helpers find
 * the dialog by the name "Alert" and its parts by path, so they work only while it is open. The
 * last test reports to an Alert directly, with no engine at all.
 */
#include "platform/kit/alerts.h"

#include <gtest/gtest.h>

#include <vector>

#include "../ui/ui_fixture.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"

namespace platform::kit {
namespace {

// Long enough for a dialog to pop in or out.
constexpr int kSettle = 30;

class AlertsTest : public ::testing::Test {
 protected:
  // The middle of the open dialog's button `index`.
  Vector2 button(int index) {
    Entity* dialog = fixture.world().find("Alert");
    EXPECT_NE(dialog, nullptr);
    Transform* found = dialog->transform().find("Card/Button" + std::to_string(index));
    EXPECT_NE(found, nullptr);
    Rect area = found->entity().getComponent<ui::RectTransform>()->canvasRect();
    return {area.x + area.width / 2, area.y + area.height / 2};
  }

  std::string caption(int index) {
    Transform* found =
        fixture.world().find("Alert")->transform().find("Card/Button" + std::to_string(index));
    return found->find("Text")->entity().getComponent<ui::Label>()->text();
  }

  test::UiFixture fixture;
};

TEST_F(AlertsTest, ATwoButtonAlertReportsTheFirstButtonAsZeroExactlyOnce) {
  std::vector<int> reports;
  auto alert = showAlert("Exit Game", "Are you sure you want to exit?", "Yes", "No");
  ASSERT_NE(alert, nullptr);
  alert->onButton([&](int index) { reports.push_back(index); });
  fixture.engine().runFrames(kSettle);
  EXPECT_EQ(caption(0), "Yes");

  // Taken once, before the first tap, so that the second tap hits the same spot without looking up
  // a dialog that is closing.
  Vector2 yes = button(0);
  fixture.tap(yes);
  fixture.tap(yes);  // while it pops away
  fixture.engine().runFrames(kSettle);
  EXPECT_EQ(reports, std::vector<int>{0});
  EXPECT_EQ(fixture.world().find("Alert"), nullptr);
}

TEST_F(AlertsTest, TheSecondButtonReportsOneAndAOneButtonAlertHasTheKitsButton) {
  std::vector<int> reports;
  showAlert("Exit Game", "Are you sure?", "Yes", "No")->onButton([&](int i) {
    reports.push_back(i);
  });
  fixture.engine().runFrames(kSettle);
  fixture.tap(button(1));
  // The first alert must be gone before the next is shown, since both are found by the same name.
  fixture.engine().runFrames(kSettle);

  showAlert("Upload Failed", "Uploading has failed.")->onButton([&](int i) {
    reports.push_back(i);
  });
  fixture.engine().runFrames(kSettle);
  EXPECT_EQ(caption(0), std::string(kDefaultButton));
  fixture.tap(button(0));
  // Both alerts write to one list: 1 from "No", then 0 from the single button.
  EXPECT_EQ(reports, (std::vector<int>{1, 0}));
}

TEST_F(AlertsTest, PressesOnTheDialogNeverReachTheGame) {
  showAlert("Heads up", "Look.");
  fixture.engine().runFrames(kSettle);
  uint64_t frame = fixture.nextFrame();
  fixture.pointer().press(frame, 30, 30);  // the dimmed screen around the card
  fixture.engine().runFrame();
  EXPECT_FALSE(Input::pointerPressed());
}

TEST(AlertTest, AHandlerAttachedAfterTheAnswerHearsItAtOnce) {
  Alert alert;
  // The first answer wins: 1 is kept for a later handler and the 0 after it is dropped.
  alert.report(1);
  alert.report(0);
  std::vector<int> heard;
  alert.onButton([&](int index) { heard.push_back(index); });
  EXPECT_EQ(heard, std::vector<int>{1});
  EXPECT_EQ(showAlert("No engine", "runs"), nullptr);
}

}  // namespace
}  // namespace platform::kit
