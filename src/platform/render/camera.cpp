#include "platform/render/camera.h"

#include "platform/core/engine.h"
#include "platform/render/screen.h"

namespace platform {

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
  return {fromCentre.x / (2 * halfWidth()) + 0.5f, fromCentre.y / (2 * orthographicSize_) + 0.5f};
}

Camera* Camera::main() {
  if (!Engine::exists()) {
    return nullptr;
  }
  Camera* first = nullptr;
  for (Camera* camera : Engine::current().world().findObjectsOfType<Camera>()) {
    if (!camera->enabled()) {
      continue;
    }
    if (camera->entity().compareTag("MainCamera")) {
      return camera;
    }
    if (!first) {
      first = camera;
    }
  }
  return first;
}

}  // namespace platform
