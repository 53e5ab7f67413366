#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class SpriteRenderer;
}

// The pen marker: a picture under the finger, shown while it draws and tinted like the lines.
// The picture is a child entity with a sprite renderer.
class Qoz_BAUT_Pen : public platform::Component {
 public:
  // Puts the pen at the pointer's world point (where it was, without one), shown while `move`.
  void MovingPen(bool move, platform::Color pen_color, std::optional<platform::Vector2> pointer);

 private:
  void start() override;

  platform::SpriteRenderer* pen = nullptr;
};
