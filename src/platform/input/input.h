#pragma once

#include "platform/core/math.h"

namespace platform {

// The pointer and back button in the current frame, kept by the InputSystem.
struct InputState {
  bool pressed = false;
  bool held = false;
  bool released = false;
  bool back = false;
  bool down = false;  // carries over to the next frame
  Vector2 position;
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

  // The UI claims the gesture that began on one of its controls: while claimed, pointerPressed,
  // pointerHeld and pointerReleased read false, so game code never acts on that press. Ignored
  // when no engine runs.
  static void setPointerClaimed(bool claimed);
  static bool pointerClaimed();

  // The InputSystem publishes its state to the running engine here; nullptr when it goes.
  static void bind(const InputState* state);
};

}  // namespace platform
