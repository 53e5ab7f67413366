#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

// The tag that makes a camera the main one.
inline constexpr std::string_view kMainCameraTag = "MainCamera";

// An orthographic camera on the reference screen: it shows orthographicSize world units from
// its entity's position up to the top edge, and as much to the sides as the screen's aspect
// gives (5 units tall: x -2.8125..2.8125, y -5..5). Moving the entity pans the view.
class Camera : public Component {
 public:
  static constexpr float kDefaultOrthographicSize = 5;

  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) { orthographicSize_ = size; }
  Color backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(Color color) { backgroundColor_ = color; }

  // From the centre to the left or right edge, in world units.
  float halfWidth() const;
  Vector2 centre() const;

  // Reference-screen pixels (bottom-left origin) to the world point there, z 0.
  Vector3 screenToWorld(Vector2 screenPixels) const;
  Vector2 worldToScreen(Vector3 world) const;
  // 0..1 across the view from the bottom left, z 0.
  Vector3 worldToViewport(Vector3 world) const;

  // The first live, enabled camera tagged "MainCamera", else the first live, enabled camera;
  // nullptr when there is none (or no engine). Looked up once and kept by the world until a
  // camera turns on or off, an entity wakes, dies, changes activity or tag, or the scene changes.
  static Camera* main();

 private:
  // A camera turning on or off may change the main one.
  void onEnable() override;
  void onDisable() override;

  float orthographicSize_ = kDefaultOrthographicSize;
  Color backgroundColor_{1, 1, 1, 1};
};

}  // namespace platform
