#include "scenes/game_service_corner.h"

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/ui/factory/controls.h"
#include "platform/ui/rect_transform.h"
#include "playscene/qoz_additional_utilities.h"
#include "scenes/art/game_service_icons.h"
#include "scenes/art/palette.h"
#include "services/qoz_game_service_driver.h"

namespace scenes {
namespace {

namespace ui = platform::ui;
using platform::Entity;
using ui::RectDef;

// Above the play screens' status, under their end screens and alerts.
constexpr int kCornerSortOrder = 10;
// Just under the hint and restart buttons of the top bar, one row high so that it stays clear
// of the characters that start near the top.
constexpr float kTop = 336;
constexpr float kMargin = 36;
constexpr float kGroupWidth = Qoz_GameServiceDriver::kGroupAsideX;
constexpr float kButtonWidth = kGroupWidth - kMargin;
constexpr float kButtonHeight = 96;
constexpr float kIconButton = 96;
constexpr int kIconSize = 60;
constexpr float kGap = 16;
constexpr float kTextSize = 38;

// A group pinned to the screen's right edge, waiting aside until the driver places it.
ui::RectTransform& group(Entity& canvas, const char* name) {
  Entity& holder = ui::createElement(canvas, name,
                                     {{1, 1},
                                      {1, 1},
                                      {1, 1},
                                      {Qoz_GameServiceDriver::kGroupAsideX, -kTop},
                                      {kGroupWidth, kButtonHeight}});
  return *holder.getComponent<ui::RectTransform>();
}

// A button of the group, `right` in from the group's right end less the margin.
ui::Button& button(Entity& parent, const char* name, float right, float width,
                   const ui::ButtonDef& def, QozAdditionalUtilities* extras) {
  ui::Button& made = ui::createButton(
      parent, name, RectDef::pinned({1, 1}, {-(kMargin + right), 0}, {width, kButtonHeight}), def);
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

  ui::RectTransform& signedOut = group(canvas, "SignedOutGroup");
  button(signedOut.entity(), "SignIn", 0, kButtonWidth,
         {.text = "Sign in", .color = art::kMint, .textSize = kTextSize}, extras)
      .onClick()
      .bind(driver, &Qoz_GameServiceDriver::GPGSSignIn);

  ui::RectTransform& signedIn = group(canvas, "SignedInGroup");
  button(signedIn.entity(), "SignOut", 0, kIconButton,
         {.color = art::kSand,
          .icon = art::signOutDoor(kIconSize),
          .iconSize = kIconSize,
          .iconColor = art::kInk},
         extras)
      .onClick()
      .bind(driver, &Qoz_GameServiceDriver::GPGSSignOut);
  button(signedIn.entity(), "Leaderboards", kIconButton + kGap, kIconButton,
         {.color = art::kMint, .icon = art::trophy(kIconSize), .iconSize = kIconSize}, extras)
      .onClick()
      .bind(driver, &Qoz_GameServiceDriver::ShowLeaderboard);

  driver.GPGSLoginGroup = signedIn;
  driver.GPGSLogoutGroup = signedOut;
  return driver;
}

}  // namespace scenes
