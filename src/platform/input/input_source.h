#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

// The keys the level editor reads (the game itself needs none).
enum class Key { None, S, Z, Y, H, Delete, Left, Right, Up, Down };

// Ctrl and Shift, as held at an event.
struct KeyModifiers {
  bool ctrl = false;
  bool shift = false;

  bool operator==(const KeyModifiers&) const = default;
};

struct InputEvent {
  // Key: `key` went down, with `modifiers` held. Modifiers: `modifiers` are held from now on.
  enum class Kind { Press, Hold, Release, Move, Back, Key, Modifiers };

  InputEvent(Kind kind, Vector2 position = {}, Key key = Key::None, KeyModifiers modifiers = {})
      : kind(kind), position(position), key(key), modifiers(modifiers) {}

  Kind kind;
  Vector2 position;  // reference-screen pixels; unused for Back and the keys
  Key key = Key::None;
  KeyModifiers modifiers;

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
