#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
class LineRenderer;
}  // namespace platform

namespace scenes {

// The sandbox's pen: while the pointer is held it extends a "Line" entity (a LineRenderer and
// one "Collider" box per segment); on release the line gets a dynamic body and falls.
class SandboxPen final : public platform::Component {
 public:
  static constexpr float kMinSegmentLength = 0.1f;
  static constexpr float kLineWidth = 0.12f;

  int linesDrawn() const { return linesDrawn_; }

 private:
  void update() override;
  void beginStroke(platform::Vector2 point);
  void extendStroke(platform::Vector2 point);
  void endStroke();
  void addSegment(platform::Vector2 from, platform::Vector2 to);

  platform::Ref<platform::Entity> line_;
  platform::LineRenderer* renderer_ = nullptr;
  std::vector<platform::Vector3> points_;
  int linesDrawn_ = 0;
};

}  // namespace scenes
