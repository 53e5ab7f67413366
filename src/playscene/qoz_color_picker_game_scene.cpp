#include "playscene/qoz_color_picker_game_scene.h"

#include <cstdio>

#include "gameplay/game_manager.h"
#include "platform/render/material.h"
#include "platform/storage/storage.h"

void Qoz_ColorPicker_GameScene::awake() {
  drawGameManager = getComponent<Inkworks::GameManager>();
  if (!Instance) {
    Instance = this;
  }
  SetupInkOnGame();
}

void Qoz_ColorPicker_GameScene::SetupInkOnGame() {
  SetupInkColor();
  _inkTank = platform::Storage::current().saves().load(INK_TANK_KEY, kDefaultInkTank);
}

void Qoz_ColorPicker_GameScene::SetupInkColor() {
  auto& saves = platform::Storage::current().saves();
  if (!drawGameManager || !saves.keyExists(PEN_COLOR_KEY)) {
    return;
  }
  if (auto color = saves.tryLoad<platform::Color>(PEN_COLOR_KEY)) {
    drawGameManager->lineColor = *color;
    if (drawGameManager->lineMaterial) {
      drawGameManager->lineMaterial->color = drawGameManager->lineColor;
    }
  }
}

std::string Qoz_ColorPicker_GameScene::FormatInk(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f cc", static_cast<double>(seconds));
  return text;
}
