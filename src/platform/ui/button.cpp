/*
 * Runs the bound operations on a click, provided acceptsPointer() agrees.
 */
#include "platform/ui/button.h"

namespace platform::ui {

void Button::onPointerClick(const PointerData&) {
  if (acceptsPointer()) {
    onClick_.invoke();
  }
}

}  // namespace platform::ui
