// The session's per-frame input: a stroke drains the ink and grows a line; a finished line
// falls, and with it the pieces held still until then.
#include "gameplay/game_manager.h"
#include "gameplay/level_pieces.h"
#include "gameplay/qoz_baut_pen.h"
#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/selection.h"

namespace Inkworks {

using platform::Input;

namespace {

platform::Vector2 pointerInWorld() {
  const platform::Camera* camera = platform::Camera::main();
  return camera ? camera->screenToWorld(Input::pointerPosition()).xy() : platform::Vector2{};
}

}  // namespace

void GameManager::update() {
  HandlePointer();
}

void GameManager::HandlePointer() {
  if (gameOver || win) {
    return;
  }
  bool drawing = !stopHolding && allowDrawing;
  if (Input::pointerPressed()) {
    BeginStroke();
  } else if (Input::pointerHeld() && drawing) {
    if (mode == Mode::LevelEditorMode) {
      DrawingLines();
    } else if (ink_ && ink_->InkTank() > 0) {
      ink_->SetInkTank(ink_->InkTank() - platform::Time::deltaTime());
      DrawingLines();
    }
  } else if (Input::pointerReleased() && drawing) {
    FinishLine();
  }
  if (MyPen) {
    MyPen->MovingPen(Input::pointerHeld() && !stopHolding && allowDrawing, lineColor);
  }
}

void GameManager::BeginStroke() {
  if (platform::ui::Selection::any()) {
    allowDrawing = false;
    return;
  }
  allowDrawing = true;
  if (mode == Mode::GameplayMode) {
    HideHint();
  }
  stopHolding = false;
  CreateLine();
}

void GameManager::CreateLine() {
  stroke_.def().color = lineColor;
  stroke_.def().material = lineMaterial;
  stroke_.Begin(world(), pointerInWorld());
}

void GameManager::DrawingLines() {
  if (stroke_.Extend(pointerInWorld()) == StrokeBuilder::Extended::Blocked) {
    FinishLine();
    stopHolding = true;
  }
}

void GameManager::FinishLine() {
  ReleaseCharacters(ballsRB);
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
