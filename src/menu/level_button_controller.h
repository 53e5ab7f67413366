#pragma once

#include <random>

#include "platform/core/component.h"

namespace Inkworks {

// A level button of the grid: a tap on an open one starts its level.
class LevelButtonController : public platform::Component {
 public:
  bool isLocked = false;

  // Chooses the level shown on the button's label, opens the play scene on it and, every
  // other time or so, changes the song.
  void HandleOnClick();

 private:
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace Inkworks
