#pragma once

#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_source.h"

namespace platform {

// The pointer and back button in the current frame, kept by the InputSystem.
struct InputState {
  bool pressed = false;
  bool held = false;
  bool released = false;
  bool back = false;
  bool down = false;  // carries over to the next frame
  Vector2 position;
  // Keys that went down this frame, each with the modifiers held then.
  std::vector<std::pair<Key, KeyModifiers>> keys;
  KeyModifiers modifiers;  // carries over to the next frame
};

// The player's input as game code reads it: the pointer is the finger on the phone and the left
// mouse button on the desktop; back is the phone's back button, Esc on the desktop. Without an
// InputSystem everything is false and the position (0, 0). What it reads belongs to the running
// engine (its services), so nothing carries over to the next one.
class Input {
 public:
  // Went down this frame.
  static bool pointerPressed();
  // Down this frame, the press frame included.
  static bool pointerHeld();
  // Went up this frame.
  static bool pointerReleased();
  // Reference-screen pixels, bottom-left origin; the last known place while up.
  static Vector2 pointerPosition();
  static bool backPressed();
  // `key` went down this frame with Ctrl held exactly when `ctrl` is (Shift does not matter).
  static bool keyPressed(Key key, bool ctrl = false);
  // Held now (the desktop's keyboard; a script's "mods" lines).
  static KeyModifiers modifiers();

  // The UI claims the gesture that began on one of its controls: while claimed, pointerPressed,
  // pointerHeld and pointerReleased read false, so game code never acts on that press. Ignored
  // when no engine runs.
  static void setPointerClaimed(bool claimed);
  static bool pointerClaimed();

  // The InputSystem publishes its state to the running engine here; nullptr when it goes.
  static void bind(const InputState* state);
};

}  // namespace platform
