// The session's per-frame input: strokes become lines of segment boxes, and a finished line
// becomes one falling body.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gameplay/game_manager.h"
#include "gameplay/qoz_baut_pen.h"
#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/selection.h"
#include "playscene/qoz_color_picker_game_scene.h"

namespace Inkworks {

using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {

Vector2 pointerInWorld() {
  const platform::Camera* camera = platform::Camera::main();
  return camera ? camera->screenToWorld(Input::pointerPosition()).xy() : Vector2{};
}

Vector2 normalized(Vector2 v) {
  float length = std::hypot(v.x, v.y);
  return length > 0 ? Vector2{v.x / length, v.y / length} : Vector2{};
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
    } else if (auto& ink = Qoz_ColorPicker_GameScene::Instance; ink && ink->InkTank() > 0) {
      ink->SetInkTank(ink->InkTank() - platform::Time::deltaTime());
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
  listPoint.clear();
  CreateLine();
}

void GameManager::CreateLine() {
  platform::Entity& line = world().createEntity("Line");
  auto& renderer = line.addComponent<platform::LineRenderer>();
  if (lineMaterial) {
    renderer.setSharedMaterial(lineMaterial);
  }
  renderer.setWidth(kLineWidth);
  renderer.setColor(lineColor);
  renderer.setSortingOrder(kLineSortingOrder);
  currentLine = &line;
  currentLineRenderer_ = &renderer;
  currentCollider_ = nullptr;
}

void GameManager::DrawingLines() {
  if (!currentLine) {
    return;
  }
  Vector2 p = pointerInWorld();
  if (std::find(listPoint.begin(), listPoint.end(), p) != listPoint.end()) {
    return;
  }
  listPoint.push_back(p);
  currentLineRenderer_->setPositionCount(static_cast<int>(listPoint.size()));
  currentLineRenderer_->setPosition(static_cast<int>(listPoint.size()) - 1, {p.x, p.y, 0});
  if (listPoint.size() < 2) {
    return;
  }
  Vector2 p0 = listPoint[listPoint.size() - 2];
  Vector2 p1 = listPoint.back();
  float length = Vector2::distance(p0, p1);
  platform::Entity& segment = world().createEntity("Collider");
  segment.transform().setPosition({(p0.x + p1.x) / 2, (p0.y + p1.y) / 2, 0});
  float degrees = std::atan2(p1.y - p0.y, p1.x - p0.x) * 180 / std::numbers::pi_v<float>;
  segment.transform().setAngleZ(degrees);
  auto& collider = segment.addComponent<platform::BoxCollider2D>();
  collider.setSize({length, kLineWidth});
  collider.setEnabled(false);
  segment.transform().setParent(&currentLine->transform(), true);
  currentColliderObject = &segment;
  currentCollider_ = &collider;

  if (!SegmentIsBlocked(p0, p1)) {
    return;
  }
  world().destroyImmediate(segment);
  currentColliderObject = nullptr;
  currentCollider_ = nullptr;
  currentLineRenderer_->setPositionCount(static_cast<int>(listPoint.size()) - 1);
  listPoint.pop_back();
  FinishLine();
  stopHolding = true;
}

// Sweeps the new segment's box, reaching half a segment back, with three rays along it: down
// its middle and along both long edges.
bool GameManager::SegmentIsBlocked(Vector2 p0, Vector2 p1) const {
  Vector2 d = normalized({p1.x - p0.x, p1.y - p0.y});
  Vector2 n{-d.y, d.x};
  Vector2 c{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
  float length = Vector2::distance(p0, p1);
  float h = kLineWidth * 0.5f;
  Vector2 a{c.x - length * d.x, c.y - length * d.y};
  Vector2 b{a.x + h * n.x, a.y + h * n.y};
  Vector2 e{a.x - h * n.x, a.y - h * n.y};
  float reach = Vector2::distance(a, pointerInWorld());
  for (Vector2 origin : {a, b, e}) {
    if (platform::Physics2D::raycastCurrent(origin, d, reach)) {
      return true;
    }
  }
  return false;
}

void GameManager::FinishLine() {
  for (const auto& body : ballsRB) {
    if (body && body->bodyType() == platform::BodyType::Kinematic) {
      body->setBodyType(platform::BodyType::Dynamic);
    }
  }
  if (currentLine) {
    platform::Transform& line = currentLine->transform();
    if (line.childCount() == 0) {
      world().destroy(*currentLine);
    } else {
      for (size_t i = 0; i < line.childCount(); ++i) {
        if (auto* collider = line.child(i).entity().getComponent<platform::BoxCollider2D>()) {
          collider->setEnabled(true);
        }
      }
      listLine.push_back(currentLine);
      auto& body = currentLine->addComponent<platform::Rigidbody2D>();
      body.setUseAutoMass(true);
    }
  }
  for (const auto& body : listObstacleNonKinematic) {
    if (body) {
      body->setBodyType(platform::BodyType::Dynamic);
    }
  }
  currentLine = nullptr;
  currentLineRenderer_ = nullptr;
  currentCollider_ = nullptr;
}

void GameManager::HideHint() {
  if (hintTemp) {
    world().destroy(*hintTemp);
    hintTemp = nullptr;
  }
}

}  // namespace Inkworks
