/*
 * Merges two sources per frame: window events land in a scratch list that passes on just Back,
 * then the script appends its own.
 */
#include "app/scripted_window_input.h"

namespace app {

void ScriptedWindowInput::poll(uint64_t frame, std::vector<platform::InputEvent>& events) {
  windowEvents_.clear();
  window_.poll(frame, windowEvents_);
  for (const auto& event : windowEvents_) {
    if (event.kind == platform::InputEvent::Kind::Back) {
      events.push_back(event);
    }
  }
  script_->poll(frame, events);
}

}  // namespace app
