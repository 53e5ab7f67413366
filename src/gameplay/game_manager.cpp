/*
 * Runs one level session: places the selected level's pieces, tracks the play state, and handles
 * winning, losing, retries and hints. Contacts reported by the characters end in Menang or
 * GameOver, which set the outcome flags first, since the picture's file name and the characters'
 * faces read them. In the level editor the characters already in the scene are used, and an ending
 * records no win, takes no picture and raises no GameEnded.
 */
#include "gameplay/game_manager.h"

#include <optional>

#include "gameplay/level_ending.h"
#include "gameplay/level_pieces.h"
#include "gameplay/qoz_baut_pen.h"
#include "level/level_manager.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/material.h"
#include "platform/storage/storage.h"
#include "playerdata/coin_manager.h"

namespace Inkworks {

namespace {

platform::SaveStore& saves() {
  return platform::Storage::current().saves();
}

// The level selected in this engine's run; read from the save store once.
struct SelectedLevel {
  // Empty means not read yet, which keeps that case apart from level 0.
  std::optional<int> level;
};

// Null when no engine exists; callers then work with the save store directly.
std::optional<int>* selectedLevel() {
  return platform::Engine::exists()
             ? &platform::Engine::current().services().get<SelectedLevel>().level
             : nullptr;
}
}  // namespace

int GameManager::LevelLoaded() {
  std::optional<int>* selected = selectedLevel();
  if (!selected) {
    return saves().load(LAST_SELECTED_LEVEL_KEY, 0);
  }
  if (!*selected) {
    *selected = saves().load(LAST_SELECTED_LEVEL_KEY, 0);
  }
  return **selected;
}

// Writes the cached value as well as the store, because LevelLoaded stops reading the store once
// the cache is filled.
void GameManager::SetLevelLoaded(int level) {
  if (std::optional<int>* selected = selectedLevel()) {
    *selected = level;
  }
  saves().save(LAST_SELECTED_LEVEL_KEY, level);
}

std::string GameManager::HintUsedKey(int level) {
  return HintShop::UsedKey(level);
}

int GameManager::ScoreFactor(bool firstWin, bool hintUsed) {
  return LevelEnding::ScoreFactor(firstWin, hintUsed);
}

GameManager::PictureSize GameManager::ScreenshotSize(int screenWidth, int screenHeight) {
  return EndPicture::SizeFor(screenWidth, screenHeight);
}

// Depends on `win`, so the flag must be final before this is called. A win on level 7 gives
// "7.png"; any other outcome shares one file name.
std::string GameManager::ScreenshotFileName() const {
  return win ? std::to_string(LevelLoaded()) + ".png" : failedScreenshotName;
}

// Setting the current state again raises nothing. The new state is stored before the event, so a
// listener that reads it sees the new value.
void GameManager::SetGameState(GameState state) {
  if (state == gameState_) {
    return;
  }
  GameState old = gameState_;
  gameState_ = state;
  GameStateChanged.raise(state, old);
}

void GameManager::start() {
  MyPen = world().findObjectOfType<Qoz_BAUT_Pen>();
  ink_ = world().findObjectOfType<InkSupply>();
  if (lineMaterial) {
    lineMaterial->color = lineColor;
  }
  if (mode == Mode::GameplayMode) {
    SetGameState(GameState::Prepare);
    if (auto level = LevelManager::FindLevel(LevelLoaded())) {
      // The pieces are placed before Playing is announced, so listeners to that change find the
      // level in place.
      CreateLevel(*level);
      SetGameState(GameState::Playing);
    } else {
      platform::log::warning("Level " + std::to_string(LevelLoaded()) +
                             " has no record in the level file, so nothing is placed and play "
                             "waits in Prepare; choose another level.");
    }
  } else {
    ballsRB = HoldSceneCharacters(world());
    levelManager = world().findObjectOfType<LevelManager>();
  }
  // Comes after both branches so that the search also covers obstacles CreateLevel has just
  // placed.
  obstacles.clear();
  HoldObstacles(world(), obstacles, listObstacleNonKinematic);
}

void GameManager::CreateLevel(const LevelData& level) {
  ballsRB = PlaceCharacters(world(), level, theBallsPrefab);
  if (obstacleManager) {
    PlaceObstacles(world(), level, *obstacleManager);
  }
}

void GameManager::Menang() {
  // The list is rebuilt at the moment of winning, so bodies added during play are frozen too.
  allRBOnScreen.clear();
  for (auto* body : world().findObjectsOfType<platform::Rigidbody2D>()) {
    allRBOnScreen.emplace_back(body);
  }
  win = true;
  StopAllPhysics();
  LevelEnding::PlaySound(true);
  if (mode == Mode::LevelEditorMode) {
    return;
  }
  // Without an ink supply the win is recorded with 0 ink. The result tells GameEnded's listeners
  // whether this was the level's first win.
  bool firstWin = LevelEnding::RecordWin(LevelLoaded(), ink_ ? ink_->InkTank() : 0.0f);
  startSequence(EndPicture::Take(ScreenshotFileName()));
  GameEnded.raise(true, firstWin);
}

void GameManager::StopAllPhysics() {
  LevelEnding::Freeze(allRBOnScreen, listLine);
}

void GameManager::GameOver() {
  gameOver = true;
  // Cleared before the picture is taken, so a loss is saved under the failed name and not over the
  // level's winning picture.
  win = false;
  SetGameState(GameState::GameOver);
  LevelEnding::PlaySound(false);
  if (mode == Mode::GameplayMode) {
    startSequence(EndPicture::Take(ScreenshotFileName()));
    GameEnded.raise(false, false);
  }
}

// The selected level is held by the engine's services, not by the scene, so the reload brings the
// same level back.
void GameManager::Restart() {
  auto& engine = platform::Engine::current();
  engine.loadScene(engine.activeSceneName());
}

// Pays as well as asks: a true result means the coins have been removed, so call it once per
// retry. A balance equal to the price is enough.
bool GameManager::CanRetry() {
  if (!CoinManager::Instance || CoinManager::Instance->Coins() < heartsPerRetry) {
    return false;
  }
  CoinManager::Instance->RemoveCoins(heartsPerRetry);
  return true;
}

bool GameManager::ShowHint() {
  if (!hintPrefab) {
    return false;
  }
  platform::Entity* placed = HintShop::Buy(world(), *hintPrefab, LevelLoaded(), heartsPerHint);
  // A purchase that places nothing leaves hintTemp pointing at whatever it held before.
  if (placed != nullptr) {
    hintTemp = placed;
  }
  return placed != nullptr;
}

}  // namespace Inkworks
