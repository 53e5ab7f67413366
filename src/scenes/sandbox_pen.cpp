#include "scenes/sandbox_pen.h"

#include <cmath>
#include <numbers>

#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"

namespace scenes {

using platform::Vector2;
using platform::Vector3;

namespace {

constexpr platform::Color kInk{0.16f, 0.22f, 0.55f, 1};

Vector2 pointerInWorld() {
  const platform::Camera* camera = platform::Camera::main();
  if (camera == nullptr) {
    return {};
  }
  Vector3 world = camera->screenToWorld(platform::Input::pointerPosition());
  return {world.x, world.y};
}

}  // namespace

void SandboxPen::update() {
  if (platform::Input::pointerPressed()) {
    beginStroke(pointerInWorld());
  }
  if (platform::Input::pointerHeld() && line_) {
    extendStroke(pointerInWorld());
  }
  if (platform::Input::pointerReleased() && line_) {
    endStroke();
  }
}

void SandboxPen::beginStroke(Vector2 point) {
  platform::Entity& line = world().createEntity("Line");
  line.transform().setPosition({point.x, point.y, 0});
  renderer_ = &line.addComponent<platform::LineRenderer>();
  renderer_->setWidth(kLineWidth);
  renderer_->setColor(kInk);
  renderer_->setSortingOrder(5);
  line_ = platform::Ref<platform::Entity>(&line);
  points_.assign(1, Vector3{});
  renderer_->setPositions(points_);
}

void SandboxPen::extendStroke(Vector2 point) {
  Vector3 local = line_->transform().inverseTransformPoint({point.x, point.y, 0});
  const Vector3& last = points_.back();
  if (std::hypot(local.x - last.x, local.y - last.y) < kMinSegmentLength) {
    return;
  }
  addSegment({last.x, last.y}, {local.x, local.y});
  points_.push_back(local);
  renderer_->setPositions(points_);
}

void SandboxPen::endStroke() {
  if (points_.size() < 2) {
    world().destroy(*line_);
  } else {
    auto& body = line_->addComponent<platform::Rigidbody2D>();
    body.setUseAutoMass(true);
    ++linesDrawn_;
  }
  line_ = {};
  renderer_ = nullptr;
  points_.clear();
}

// One box along the segment, as thick as the drawn line.
void SandboxPen::addSegment(Vector2 from, Vector2 to) {
  platform::Entity& segment = line_->createChild("Collider");
  Vector2 middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  float length = std::hypot(to.x - from.x, to.y - from.y);
  float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
  segment.transform().setLocalPosition({middle.x, middle.y, 0});
  segment.transform().setLocalRotation(platform::Quaternion::fromAngleZ(degrees));
  segment.addComponent<platform::BoxCollider2D>().setSize({length + kLineWidth, kLineWidth});
}

}  // namespace scenes
