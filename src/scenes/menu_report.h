#pragma once

#include "platform/core/component.h"

namespace scenes {

// Keeps the run's summary up to date with the menu: the view on show, the pack the grid stands
// on, and the packs and level buttons with their lock and solved state, so that a script can
// check the menu. Headless runs print it at exit.
class MenuReport final : public platform::Component {
 private:
  void lateUpdate() override;
};

}  // namespace scenes
