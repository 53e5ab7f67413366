#include "platform/input/window_input.h"

#include "platform/input/sdl/window_events.h"

namespace platform {

void WindowInput::poll(uint64_t, std::vector<InputEvent>& events) {
  pollWindowEvents(events);
}

}  // namespace platform
