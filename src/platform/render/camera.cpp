/*
 * Converts between reference-screen pixels, 0..1 view fractions and world units, and finds the
 * main camera. worldToScreen goes through worldToViewport, while screenToWorld scales the offset
 * from the screen's middle directly. Camera::main keeps its answer in a cache held by the world
 * and stamped with the world's find count, which onEnable and onDisable report to, so a camera
 * switched on or off leads to a new search.
 */
#include "platform/render/camera.h"

#include <optional>

#include "platform/core/engine.h"
#include "platform/render/screen.h"

namespace platform {
namespace {

// The main camera as last looked up, and the world's find count then.
struct MainCameraCache {
  Ref<Camera> camera;
  std::optional<uint64_t> seenAt;
};

Camera* findMain(const World& world) {
  Camera* first = nullptr;
  for (Camera* camera : world.findObjectsOfType<Camera>()) {
    if (!camera->enabled()) {
      continue;
    }
    if (camera->entity().compareTag(kMainCameraTag)) {
      return camera;
    }
    if (!first) {
      first = camera;
    }
  }
  return first;
}

}  // namespace

float Camera::halfWidth() const {
  return orthographicSize_ * kReferenceAspect;
}

Vector2 Camera::centre() const {
  return transform().position().xy();
}

Vector3 Camera::screenToWorld(Vector2 screenPixels) const {
  float unitsPerPixel = 2 * orthographicSize_ / kReferenceHeight;
  Vector2 fromMiddle{screenPixels.x - kReferenceWidth / 2.0f,
                     screenPixels.y - kReferenceHeight / 2.0f};
  return Vector3(centre() + fromMiddle * unitsPerPixel);
}

Vector2 Camera::worldToScreen(Vector3 world) const {
  Vector3 viewport = worldToViewport(world);
  return {viewport.x * kReferenceWidth, viewport.y * kReferenceHeight};
}

Vector3 Camera::worldToViewport(Vector3 world) const {
  Vector2 fromCentre = world.xy() - centre();
  // At size 5, a point 2.5 units above the centre gives 2.5 / 10 + 0.5 = 0.75. Nothing is clamped:
  // points out of view land outside 0..1.
  return {fromCentre.x / (2 * halfWidth()) + 0.5f, fromCentre.y / (2 * orthographicSize_) + 0.5f};
}

void Camera::onEnable() {
  world().noteFindChange();
}

void Camera::onDisable() {
  world().noteFindChange();
}

Camera* Camera::main() {
  if (!Engine::exists()) {
    return nullptr;
  }
  World& world = Engine::current().world();
  auto& cache = world.services().get<MainCameraCache>();
  // A camera found earlier that died since is looked for again, never handed out.
  bool foundNone = cache.camera == Ref<Camera>();
  // An empty seenAt differs from every count, so the first call searches. Having found none is
  // kept as an answer too, or a world without cameras would be searched on each call.
  if (cache.seenAt != world.findChanges() || !(foundNone || cache.camera.alive())) {
    cache.camera = findMain(world);
    cache.seenAt = world.findChanges();
  }
  return cache.camera.get();
}

}  // namespace platform
