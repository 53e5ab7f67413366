/*
 * Holds the session's ink level and mirrors it to the interface. Awake finds the game manager,
 * fills the tank from the saved capacity and applies the saved pen colour; after that lateUpdate
 * copies the level to the meter and number each frame, whoever changed it. The static loaders
 * check what they read from the save, and the shop uses them too.
 */
#include "playscene/qoz_color_picker_game_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "gameplay/game_manager.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/run_long.h"
#include "platform/render/material.h"
#include "platform/storage/storage.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

// The game manager must be found before SetupInkOnGame, since SetupInkColor returns at once
// without it. The first instance to wake keeps Instance.
void Qoz_ColorPicker_GameScene::awake() {
  drawGameManager = getComponent<Inkworks::GameManager>();
  if (!Instance) {
    Instance = this;
    platform::forgetAtShutdown(Instance);
  }
  SetupInkOnGame();
  if (inkNumber) {
    inkNumberAnimator = inkNumber->getComponent<platform::ui::Animator>();
  }
}

// The tutorial's copies are written once, from the tank awake filled, and do not follow it as it
// drains.
void Qoz_ColorPicker_GameScene::start() {
  if (inkMeterTutor) {
    inkMeterTutor->setValue(_inkTank);
  }
  if (inkNumberTutor) {
    inkNumberTutor->setText(FormatInk(_inkTank));
  }
}

void Qoz_ColorPicker_GameScene::lateUpdate() {
  if (inkMeter) {
    inkMeter->setValue(_inkTank);
  }
  if (inkNumber) {
    inkNumber->setText(FormatInk(_inkTank));
  }
}

void Qoz_ColorPicker_GameScene::PlayInkNumberAnimation() {
  if (inkNumberAnimator) {
    inkNumberAnimator->play("HeartIncrease");
  }
}

float Qoz_ColorPicker_GameScene::SavedInkTank() {
  const float saved = platform::Storage::current().saves().load(INK_TANK_KEY, kDefaultInkTank);
  // The saved capacity may have been edited by hand; infinity or NaN would never run out.
  if (!std::isfinite(saved) || saved > kMaxInkTank || saved < 0) {
    // Too large is cut to the limit, the rest falls back: 5000 or infinity gives 3600, while -2 or
    // NaN gives 1, as NaN is not greater than anything.
    const float replaced = saved > kMaxInkTank ? kMaxInkTank : kDefaultInkTank;
    platform::log::warning("The saved ink tank reads " + std::to_string(saved) +
                           " seconds, not from 0 to " +
                           std::to_string(static_cast<int>(kMaxInkTank)) + "; playing with " +
                           std::to_string(replaced) + ".");
    return replaced;
  }
  return saved;
}

void Qoz_ColorPicker_GameScene::SetupInkOnGame() {
  SetupInkColor();
  _inkTank = SavedInkTank();
  if (inkMeter) {
    inkMeter->setMaxValue(_inkTank);
  }
}

std::optional<platform::Color> Qoz_ColorPicker_GameScene::SavedPenColor() {
  auto& saves = platform::Storage::current().saves();
  if (!saves.keyExists(PEN_COLOR_KEY)) {
    return std::nullopt;
  }
  auto color = saves.tryLoad<platform::Color>(PEN_COLOR_KEY);
  if (color && !(std::isfinite(color->r) && std::isfinite(color->g) && std::isfinite(color->b) &&
                 std::isfinite(color->a))) {
    platform::log::warning("The saved pen colour is not a colour; the default pen is used.");
    color.reset();
  }
  return color;
}

void Qoz_ColorPicker_GameScene::SetupInkColor() {
  if (!drawGameManager) {
    return;
  }
  // Without a saved colour the manager's own line colour stays, and the swatch below shows that
  // one.
  if (auto color = SavedPenColor()) {
    drawGameManager->lineColor = *color;
    if (drawGameManager->lineMaterial) {
      drawGameManager->lineMaterial->color = drawGameManager->lineColor;
    }
  }
  if (inkColor) {
    inkColor->setColor(drawGameManager->lineColor);
  }
}

std::string Qoz_ColorPicker_GameScene::FormatInk(float seconds) {
  // The last frame of drawing may take the tank a little below zero; the player sees it empty.
  char text[32];
  // 0.5 gives "0.50 cc" and -0.01 gives "0.00 cc".
  std::snprintf(text, sizeof text, "%.2f cc", static_cast<double>(std::max(seconds, 0.0f)));
  return text;
}
