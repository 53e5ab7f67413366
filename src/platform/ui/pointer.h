#pragma once

#include "platform/core/math.h"

namespace platform::ui {

// The pointer as a control hears of it, in canvas units (reference pixels, bottom-left origin).
struct PointerData {
  Vector2 pressPosition;  // where the press of this gesture landed
  Vector2 position;       // where the pointer is now
  Vector2 delta;          // how far it moved since the last notification
};

// When a control takes over the pointer to drag.
enum class DragStart {
  Never,
  // Once the pointer has moved past a small distance: scroll views, so that a tap on a button
  // inside one still clicks it.
  AfterThreshold,
  // At the press itself: sliders and pickers follow the finger from the first frame.
  AtPress,
};

// What a control hears of the pointer. The UI system finds the handler of a press by walking up
// from the graphic the press landed on; the hooks run in frame step 1, before the game's update.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // Whether presses reach it now: an active, enabled, interactable control.
  virtual bool acceptsPointer() const = 0;
  virtual DragStart dragStart() const { return DragStart::Never; }

  virtual void onPointerDown(const PointerData&) {}
  // The press ended, or became a drag of another control.
  virtual void onPointerUp(const PointerData&) {}
  // The press ended over the control it began on, without a drag.
  virtual void onPointerClick(const PointerData&) {}
  virtual void onHover(bool hovered) { (void)hovered; }

  virtual void onBeginDrag(const PointerData&) {}
  virtual void onDrag(const PointerData&) {}
  virtual void onEndDrag(const PointerData&) {}
};

}  // namespace platform::ui
