#include "gameplay/game_manager.h"

#include <optional>

#include "gameplay/ball_controller.h"
#include "gameplay/conveyor_controller.h"
#include "gameplay/qoz_baut_pen.h"
#include "level/level_manager.h"
#include "level/obstacle_manager.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/storage.h"
#include "playerdata/coin_manager.h"
#include "playerdata/score_manager.h"
#include "playerdata/sound_manager.h"
#include "playscene/qoz_color_picker_game_scene.h"

namespace Inkworks {

using platform::Ref;
using platform::Rigidbody2D;

namespace {

// Score per second of ink left at a win.
constexpr int kFirstWinFactor = 90;
constexpr int kFirstWinWithHintFactor = 60;
constexpr int kReplayFactor = 30;
constexpr int kReplayWithHintFactor = 20;

platform::SaveStore& saves() {
  return platform::Storage::current().saves();
}

// The level selected in this engine's run; read from the save store once.
struct SelectedLevel {
  std::optional<int> level;
};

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

void GameManager::SetLevelLoaded(int level) {
  if (std::optional<int>* selected = selectedLevel()) {
    *selected = level;
  }
  saves().save(LAST_SELECTED_LEVEL_KEY, level);
}

std::string GameManager::HintUsedKey(int level) {
  return "Lvl: " + std::to_string(level) + " HintUsed";
}

int GameManager::ScoreFactor(bool firstWin, bool hintUsed) {
  if (firstWin) {
    return hintUsed ? kFirstWinWithHintFactor : kFirstWinFactor;
  }
  return hintUsed ? kReplayWithHintFactor : kReplayFactor;
}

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
  if (lineMaterial) {
    lineMaterial->color = lineColor;
  }
  if (mode == Mode::GameplayMode) {
    SetGameState(GameState::Prepare);
    if (auto level = LevelManager::FindLevel(LevelLoaded())) {
      CreateLevel(*level);
      SetGameState(GameState::Playing);
    }
  } else {
    ballsRB.clear();
    for (auto* ball : world().findObjectsOfType<BallController>()) {
      if (auto* body = ball->getComponent<Rigidbody2D>()) {
        body->setBodyType(platform::BodyType::Kinematic);
        ballsRB.emplace_back(body);
      }
    }
    levelManager = world().findObjectOfType<LevelManager>();
  }
  obstacles.clear();
  for (auto* obstacle : world().findAllWithTag(BallController::kObstacleTag)) {
    obstacles.emplace_back(obstacle);
    auto* body = obstacle->getComponent<Rigidbody2D>();
    if (body != nullptr && body->bodyType() != platform::BodyType::Kinematic) {
      listObstacleNonKinematic.emplace_back(body);
      body->setBodyType(platform::BodyType::Kinematic);
    }
  }
}

void GameManager::CreateLevel(const LevelData& level) {
  ballsRB.clear();
  for (size_t i = 0; i < level.ballsName.size() && i < level.ballsPosition.size(); ++i) {
    platform::Vector3 at{level.ballsPosition[i].x, level.ballsPosition[i].y, 0};
    for (const auto& ballTemplate : theBallsPrefab) {
      auto* prototype =
          ballTemplate ? ballTemplate->prototype().getComponent<BallController>() : nullptr;
      if (prototype == nullptr || prototype->Nama != level.ballsName[i]) {
        continue;
      }
      platform::Entity& ball = world().instantiate(*ballTemplate, at);
      if (auto* body = ball.getComponent<Rigidbody2D>()) {
        ballsRB.emplace_back(body);
      }
    }
  }
  for (const auto& body : ballsRB) {
    body->setBodyType(platform::BodyType::Kinematic);
  }
  if (!obstacleManager) {
    return;
  }
  for (const ObstacleData& placed : level.listObstacleData) {
    const platform::EntityTemplate* obstacleTemplate =
        obstacleManager->FindObstacleTemplate(placed.id);
    if (obstacleTemplate == nullptr) {
      continue;
    }
    platform::Entity& obstacle = world().instantiate(
        *obstacleTemplate, {placed.position.x, placed.position.y, 0}, placed.rotation);
    obstacle.transform().setLocalScale({placed.scale.x, placed.scale.y, 0});
    if (auto* conveyor = obstacle.getComponent<ConveyorController>()) {
      conveyor->rotateSpeed = placed.rotatingSpeed;
      conveyor->rotateDirection = placed.rotateDirection;
    }
  }
}

void GameManager::Menang() {
  allRBOnScreen.clear();
  for (auto* body : world().findObjectsOfType<Rigidbody2D>()) {
    allRBOnScreen.emplace_back(body);
  }
  win = true;
  StopAllPhysics();
  if (SoundManager::Instance) {
    SoundManager::Instance->PlaySound(SoundManager::Instance->win, true, true, 1.0f);
  }
  if (mode == Mode::LevelEditorMode) {
    return;
  }
  int level = LevelLoaded();
  bool solvedBefore = LevelManager::IsLevelSolved(level);
  int factor = ScoreFactor(false, saves().load(HintUsedKey(level), 0) >= 1);
  if (!solvedBefore) {
    LevelManager::MarkLevelAsSolved(level);
    factor = ScoreFactor(true, saves().load(HintUsedKey(level), 0) >= 1);
  }
  startSequence(CRTakeScreenshot());
  float ink =
      Qoz_ColorPicker_GameScene::Instance ? Qoz_ColorPicker_GameScene::Instance->InkTank() : 0.0f;
  if (ScoreManager::Instance) {
    ScoreManager::Instance->AddScore(platform::roundHalfEven(static_cast<double>(ink) * factor));
  }
  GameEnded.raise(true, !solvedBefore);
}

void GameManager::StopAllPhysics() {
  auto freeze = [](Rigidbody2D& body) {
    body.setBodyType(platform::BodyType::Kinematic);
    body.setSimulated(false);
  };
  for (const auto& body : allRBOnScreen) {
    if (body) {
      freeze(*body);
    }
  }
  for (const auto& line : listLine) {
    if (auto* body = line ? line->getComponent<Rigidbody2D>() : nullptr) {
      freeze(*body);
    }
  }
}

void GameManager::GameOver() {
  gameOver = true;
  win = false;
  SetGameState(GameState::GameOver);
  if (SoundManager::Instance) {
    SoundManager::Instance->PlaySound(SoundManager::Instance->gameOver, false, true, 1.0f);
  }
  if (mode == Mode::GameplayMode) {
    startSequence(CRTakeScreenshot());
    GameEnded.raise(false, false);
  }
}

void GameManager::Restart() {
  auto& engine = platform::Engine::current();
  engine.loadScene(engine.activeSceneName());
}

bool GameManager::CanRetry() {
  if (!CoinManager::Instance || CoinManager::Instance->Coins() < heartsPerRetry) {
    return false;
  }
  CoinManager::Instance->RemoveCoins(heartsPerRetry);
  return true;
}

bool GameManager::ShowHint() {
  if (!CoinManager::Instance || CoinManager::Instance->Coins() < heartsPerHint || !hintPrefab) {
    return false;
  }
  int level = LevelLoaded();
  auto record = LevelManager::FindLevel(level);
  if (!record) {
    return false;
  }
  // A hint without its picture would be hearts spent on nothing: refuse it instead.
  std::string resource = std::string(HINT_RESOURCE_PREFIX) + std::to_string(level);
  auto file = platform::Storage::current().resources().findFile(resource, {".png"});
  std::string error;
  auto picture = file ? platform::Sprite::loadFile(*file, platform::Sprite::kDefaultPixelsPerUnit,
                                                   {0.5f, 0.5f}, &error)
                      : nullptr;
  if (!picture) {
    platform::log::error("Hint of level " + std::to_string(level) + " not sold: its picture " +
                         resource + " is missing or unreadable" +
                         (error.empty() ? "" : " (" + error + ")") + ".");
    return false;
  }
  const HintData& hint = record->hintData;
  platform::Entity& placed =
      world().instantiate(*hintPrefab, {hint.position.x, hint.position.y, 0}, hint.rotation);
  if (auto* renderer = placed.getComponent<platform::SpriteRenderer>()) {
    renderer->setSprite(picture);
  }
  placed.transform().setLocalScale({hint.scale.x, hint.scale.y, 0});
  hintTemp = &placed;
  CoinManager::Instance->RemoveCoins(heartsPerHint);
  saves().save(HintUsedKey(level), saves().load(HintUsedKey(level), 0) + 1);
  return true;
}

}  // namespace Inkworks
