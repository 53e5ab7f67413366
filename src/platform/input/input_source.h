#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct InputEvent {
  enum class Kind { Press, Hold, Release, Move, Back };
  Kind kind;
  Vector2 position;  // reference-screen pixels; unused for Back

  bool operator==(const InputEvent&) const = default;
};

// Where a frame's input comes from: the window, or a script for headless runs.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events of engine frame `frame` (Time::frameCount()), in order.
  virtual void poll(uint64_t frame, std::vector<InputEvent>& events) = 0;
};

}  // namespace platform
