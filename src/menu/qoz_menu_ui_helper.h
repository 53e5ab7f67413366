#pragma once

#include "platform/core/component.h"

namespace Inkworks {

// Gives the menu's buttons their click sound.
class Qoz_MenuUI_Helper : public platform::Component {
 public:
  void PlayButtonSound();
};

// The click of a menu button: the button sound, not special, its volume scaled to the sounds
// already playing. Nothing without a SoundManager.
void PlayMenuButtonSound();

}  // namespace Inkworks
