#pragma once

#include "platform/core/component.h"

namespace Inkworks {

// A pack button of the pack list: a tap on an open one shows the level grid on that pack.
class LevelPackController : public platform::Component {
 public:
  bool isLocked = false;

  void HandleLevelPackButton();
};

}  // namespace Inkworks
