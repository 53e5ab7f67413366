// The session's per-frame input: a stroke drains the ink and grows a line; a finished line
// falls, and with it the pieces held still until then.
#include <optional>

#include "gameplay/game_manager.h"
#include "gameplay/level_pieces.h"
#include "gameplay/qoz_baut_pen.h"
#include "level/level_manager.h"
#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/selection.h"

namespace Inkworks {

using platform::Input;

namespace {

// Through the main camera; nothing without one.
std::optional<platform::Vector2> pointerInWorld() {
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) {
    return std::nullopt;
  }
  return camera->screenToWorld(Input::pointerPosition()).xy();
}

}  // namespace

void GameManager::update() {
  HandlePointer();
}

void GameManager::HandlePointer() {
  if (gameOver || win) {
    return;
  }
  // Once a frame: every segment drawn makes the next camera lookup search the whole world.
  std::optional<platform::Vector2> pointer = pointerInWorld();
  platform::Vector2 at = pointer.value_or(platform::Vector2{});
  bool drawing = !stopHolding && allowDrawing;
  if (Input::pointerPressed()) {
    BeginStroke(at);
  } else if (Input::pointerHeld() && drawing) {
    if (mode == Mode::LevelEditorMode) {
      DrawingLines(at);
    } else if (ink_ && ink_->InkTank() > 0) {
      ink_->SetInkTank(ink_->InkTank() - platform::Time::deltaTime());
      DrawingLines(at);
    }
  } else if (Input::pointerReleased() && drawing) {
    FinishLine();
  }
  if (MyPen) {
    MyPen->MovingPen(Input::pointerHeld() && !stopHolding && allowDrawing, lineColor, pointer);
  }
}

void GameManager::BeginStroke(platform::Vector2 at) {
  if (platform::ui::Selection::any()) {
    allowDrawing = false;
    return;
  }
  allowDrawing = true;
  if (mode == Mode::GameplayMode) {
    HideHint();
  }
  stopHolding = false;
  CreateLine(at);
}

void GameManager::CreateLine(platform::Vector2 at) {
  stroke_.def().color = lineColor;
  stroke_.def().material = lineMaterial;
  stroke_.Begin(world(), at);
}

void GameManager::DrawingLines(platform::Vector2 at) {
  if (stroke_.Extend(at) == StrokeBuilder::Extended::Blocked) {
    FinishLine();
    stopHolding = true;
  }
}

void GameManager::FinishLine() {
  ReleaseCharacters(ballsRB);
  if (mode == Mode::LevelEditorMode && levelManager) {
    levelManager->lastLinePoints = listPoint;
  }
  if (platform::Entity* line = stroke_.Finish()) {
    listLine.emplace_back(line);
  }
  ReleaseObstacles(listObstacleNonKinematic);
}

void GameManager::HideHint() {
  if (hintTemp) {
    world().destroy(*hintTemp);
    hintTemp = nullptr;
  }
}

}  // namespace Inkworks
