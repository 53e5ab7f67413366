#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/input/sdl/window_events.h: only src/platform may include backend headers"
#endif

#include <vector>

#include "platform/input/input_source.h"

namespace platform {

// Takes every pending SDL event and appends the ones the game reads, in order: the left mouse
// button (or a touch) as the finger, Esc or the back key as Back, the editor's keys, positions
// in reference pixels; then the modifiers held. True when the window was asked to close.
bool pollWindowEvents(std::vector<InputEvent>& events);

}  // namespace platform
