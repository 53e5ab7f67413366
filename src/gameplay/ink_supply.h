#pragma once

#include "platform/core/component.h"

namespace Inkworks {

// The ink a session draws with, in seconds of drawing: drawing drains it and a win turns what
// is left into score. The play scene's ink tank provides it, on any entity of the scene.
class InkSupply : public platform::Component {
 public:
  // Seconds of drawing left. Drawing may leave it up to one frame below zero.
  virtual float InkTank() const = 0;
  virtual void SetInkTank(float seconds) = 0;
};

}  // namespace Inkworks
