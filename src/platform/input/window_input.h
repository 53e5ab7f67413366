#pragma once

#include "platform/input/input_source.h"

namespace platform {

// The desktop window as the phone: the left mouse button (or a touch) is the finger, and Esc
// and the window's close button are the back button (the game asks before it quits). Mouse
// positions are mapped from the window's letterboxed picture to reference pixels. Takes every
// pending window event, so use it whenever a window is open.
class WindowInput : public InputSource {
 public:
  void poll(uint64_t frame, std::vector<InputEvent>& events) override;
};

}  // namespace platform
