#include "platform/input/window_input.h"

#include "platform/input/sdl/window_events.h"

namespace platform {

void WindowInput::poll(uint64_t, std::vector<InputEvent>& events) {
  // Closing the window presses the back button: the game asks before it quits.
  if (pollWindowEvents(events)) {
    events.push_back({InputEvent::Kind::Back, {}});
  }
}

}  // namespace platform
