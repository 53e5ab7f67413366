#pragma once

#include <functional>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/input/input.h"
#include "platform/ui/pointer.h"

namespace platform::ui {

class UiTree;

// Hands the pointer to the UI's controls (frame step 1). A press goes to the nearest
// interactable control at or above the graphic it lands on (a button, slider, scroll view,
// picker, an alert's blocker); that control becomes the selected one and keeps the whole
// gesture, up to and including its release: the game's Input reads nothing of it. A press on
// a graphic that is no control (a panel, a meter, a label) or on empty space clears the
// selection and reaches the game, so a stroke may start on the top bar.
class PointerRouter {
 public:
  // How far, in canvas units, the pointer moves before a scroll view takes the gesture.
  static constexpr float kDragThreshold = 12;

  ~PointerRouter();

  // `tree` is asked for the UI's tree only when the pointer needs it: a press, a release, or a
  // resting pointer that moved (hover follows the pointer's moves, not the UI's).
  void route(const InputState& input, const std::function<UiTree()>& tree);

 private:
  void press(const InputState& input, const UiTree& tree);
  void move(Vector2 position);
  void release(Vector2 position, const UiTree& tree);
  void hover(Vector2 position, const UiTree& tree);
  PointerData data(Vector2 position, Vector2 delta = {}) const;

  bool gesture_ = false;
  bool claimed_ = false;
  bool dragStarted_ = false;
  Vector2 pressPosition_;
  Vector2 lastPosition_;
  Ref<Component> pressed_;        // gets down, up and click
  Ref<Component> dragCandidate_;  // would take a drag
  Ref<Component> dragging_;
  Ref<Component> hovered_;
  std::optional<Vector2> hoveredAt_;  // where hover was last worked out; unset after a gesture
};

}  // namespace platform::ui
