#include "scenes/game_service_corner.h"

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/rect_transform.h"
#include "playscene/qoz_additional_utilities.h"
#include "scenes/art/palette.h"
#include "services/qoz_game_service_driver.h"

namespace scenes {
namespace {

namespace ui = platform::ui;
using platform::Entity;
using ui::RectDef;

// Above the play screens' status, under their end screens and alerts.
constexpr int kCornerSortOrder = 10;
// Just under the hint and restart buttons of the top bar.
constexpr float kTop = 336;
constexpr float kMargin = 36;
constexpr float kGroupWidth = Qoz_GameServiceDriver::kGroupAsideX;
constexpr float kButtonWidth = kGroupWidth - kMargin;
constexpr float kButtonHeight = 96;
constexpr float kSmallButtonHeight = 80;
constexpr float kGap = 14;
constexpr float kTextSize = 38;
constexpr float kSmallTextSize = 32;

// A group pinned to the screen's right edge, waiting aside until the driver places it.
ui::RectTransform& group(Entity& canvas, const char* name, float height) {
  Entity& holder = ui::createElement(canvas, name,
                                     {{1, 1},
                                      {1, 1},
                                      {1, 1},
                                      {Qoz_GameServiceDriver::kGroupAsideX, -kTop},
                                      {kGroupWidth, height}});
  return *holder.getComponent<ui::RectTransform>();
}

ui::Button& button(Entity& parent, const char* name, float top, float height,
                   const ui::ButtonDef& def, QozAdditionalUtilities* extras) {
  ui::Button& made = ui::createButton(
      parent, name, RectDef::pinned({0, 1}, {0, -top}, {kButtonWidth, height}), def);
  if (extras != nullptr) {
    made.onClick().bind(*extras, &QozAdditionalUtilities::PlayButtonClickSound);
  }
  return made;
}

}  // namespace

Qoz_GameServiceDriver& AddGameServiceCorner(platform::World& world) {
  Entity& canvas = ui::createCanvas(world, "GameServiceUI", kCornerSortOrder);
  auto& driver = canvas.addComponent<Qoz_GameServiceDriver>();
  auto* extras = world.findObjectOfType<QozAdditionalUtilities>();

  ui::RectTransform& signedOut = group(canvas, "SignedOutGroup", kButtonHeight);
  button(signedOut.entity(), "SignIn", 0, kButtonHeight,
         {.text = "Sign in", .color = art::kMint, .textSize = kTextSize}, extras)
      .onClick()
      .bind(driver, &Qoz_GameServiceDriver::GPGSSignIn);

  ui::RectTransform& signedIn =
      group(canvas, "SignedInGroup", kButtonHeight + kGap + kSmallButtonHeight);
  button(signedIn.entity(), "Leaderboards", 0, kButtonHeight,
         {.text = "Scores", .color = art::kMint, .textSize = kTextSize}, extras)
      .onClick()
      .bind(driver, &Qoz_GameServiceDriver::ShowLeaderboard);
  button(
      signedIn.entity(), "SignOut", kButtonHeight + kGap, kSmallButtonHeight,
      {.text = "Sign out", .color = art::kSand, .textColor = art::kInk, .textSize = kSmallTextSize},
      extras)
      .onClick()
      .bind(driver, &Qoz_GameServiceDriver::GPGSSignOut);

  driver.GPGSLoginGroup = signedIn;
  driver.GPGSLogoutGroup = signedOut;
  return driver;
}

}  // namespace scenes
