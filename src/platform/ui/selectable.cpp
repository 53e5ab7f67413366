/*
 * Tracks whether a control is interactable, pressed and hovered, and shows the result as a tint on
 * its target graphic. Changes to the state, the looks or the target end in refreshLook(), where
 * disabled wins over pressed, and pressed over hover.
 */
#include "platform/ui/selectable.h"

namespace platform::ui {

void Selectable::setInteractable(bool interactable) {
  interactable_ = interactable;
  if (!interactable) {
    // Without this, a control switched off in mid-press would look pressed when switched on again.
    pressed_ = false;
  }
  refreshLook();
}

void Selectable::setTargetGraphic(Graphic* graphic) {
  if (Graphic* old = target_.get()) {
    // Otherwise the old graphic would keep its last tint.
    old->setLookTint(looks_.normal);
  }
  target_ = Ref<Graphic>(graphic);
  refreshLook();
}

void Selectable::setLooks(const ControlLooks& looks) {
  looks_ = looks;
  refreshLook();
}

void Selectable::onPointerDown(const PointerData&) {
  pressed_ = true;
  refreshLook();
}

void Selectable::onPointerUp(const PointerData&) {
  pressed_ = false;
  refreshLook();
}

void Selectable::onHover(bool hovered) {
  hovered_ = hovered;
  refreshLook();
}

void Selectable::onDisable() {
  pressed_ = false;
  hovered_ = false;
  refreshLook();
}

void Selectable::refreshLook() {
  Graphic* target = target_.get();
  if (!target) {
    return;
  }
  if (!interactable_) {
    target->setLookTint(looks_.disabled);
  } else if (pressed_) {
    target->setLookTint(looks_.pressed);
  } else if (hovered_) {
    target->setLookTint(looks_.hover);
  } else {
    target->setLookTint(looks_.normal);
  }
}

}  // namespace platform::ui
