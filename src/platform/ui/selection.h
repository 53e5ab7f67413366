#pragma once

namespace platform::ui {

class Selectable;

// The selected control: the one the player pressed last, until a press lands anywhere else
// (on another control, a panel or empty space). The UI system changes it in frame step 1, so
// game code reading it in its update sees the state after this frame's press. The selection
// belongs to the running engine's world; with no engine none is selected.
class Selection {
 public:
  // nullptr when none is selected or the selected one was destroyed.
  static Selectable* current();
  static bool any() { return current() != nullptr; }
  static void select(Selectable& control);
  static void clear();
};

}  // namespace platform::ui
