/*
 * Copies the play session's state into the run report once a frame, after the updates. The
 * GameManager found in the world is the gate: without it nothing is written. The score, the
 * hearts, the screens and the ink are then looked up separately, and one that is absent only
 * leaves out its own keys.
 */
#include "scenes/session_report.h"

#include "gameplay/game_manager.h"
#include "platform/core/run_report.h"
#include "platform/core/world.h"
#include "playerdata/coin_manager.h"
#include "playerdata/score_manager.h"
#include "playscene/gameplay_ui_manager.h"
#include "playscene/qoz_color_picker_game_scene.h"

namespace scenes {

namespace {

// There is no default case, so a compiler that checks switches can point out a state added later;
// a value outside the enum yields "?".
const char* stateName(Inkworks::GameState state) {
  switch (state) {
    case Inkworks::GameState::Prepare:
      return "Prepare";
    case Inkworks::GameState::Playing:
      return "Playing";
    case Inkworks::GameState::Paused:
      return "Paused";
    case Inkworks::GameState::PreGameOver:
      return "PreGameOver";
    case Inkworks::GameState::GameOver:
      return "GameOver";
  }
  return "?";
}

const char* screenName(GameplayUIManager::Screen screen) {
  switch (screen) {
    case GameplayUIManager::Screen::Playing:
      return "playing";
    case GameplayUIManager::Screen::Win:
      return "win";
    case GameplayUIManager::Screen::Loss:
      return "loss";
  }
  return "?";
}

}  // namespace

void SessionReport::lateUpdate() {
  using platform::RunReport;
  const auto* session = world().findObjectOfType<Inkworks::GameManager>();
  // Keys written in earlier frames are not cleared here.
  if (session == nullptr) {
    return;
  }
  RunReport::set("level", Inkworks::GameManager::LevelLoaded());
  RunReport::set("state", stateName(session->gameState()));
  RunReport::set("win", session->win);
  RunReport::set("gameOver", session->gameOver);
  // The current size of the session's list, not a running total, so it shrinks if lines are taken
  // out.
  RunReport::set("linesDrawn", session->listLine.size());
  if (Inkworks::ScoreManager::Instance) {
    RunReport::set("score", Inkworks::ScoreManager::Instance->Score());
    RunReport::set("highScore", Inkworks::ScoreManager::Instance->HighScore());
  }
  if (Inkworks::CoinManager::Instance) {
    RunReport::set("coins", Inkworks::CoinManager::Instance->Coins());
  }
  if (const auto* screens = world().findObjectOfType<GameplayUIManager>()) {
    RunReport::set("screen", screenName(screens->ShownScreen()));
    RunReport::set("alerts", screens->OpenAlerts());
  }
  if (Qoz_ColorPicker_GameScene::Instance) {
    RunReport::set("inkLeft", Qoz_ColorPicker_GameScene::Instance->InkTank());
  }
}

}  // namespace scenes
