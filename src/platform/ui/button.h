#pragma once

#include "platform/ui/action_list.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

// A control that acts when it is clicked: pressed and released over it without dragging away
// (a drag that a scroll view around it takes cancels the click). A click calls the bound
// operations in frame step 1; a press itself plays or does nothing but change the look.
class Button : public Selectable {
 public:
  ActionList& onClick() { return onClick_; }

  void onPointerClick(const PointerData& data) override;

 private:
  ActionList onClick_;
};

}  // namespace platform::ui
