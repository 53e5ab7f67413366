#pragma once

#include <memory>

#include "platform/input/input_source.h"
#include "platform/input/window_input.h"

namespace app {

// A window driven by a script (a replay or a demo): the script is the finger, while the window
// still passes on Esc and its close button (the back button). The mouse is ignored
// so it cannot spoil the replay.
class ScriptedWindowInput final : public platform::InputSource {
 public:
  explicit ScriptedWindowInput(std::unique_ptr<platform::InputSource> script)
      : script_(std::move(script)) {}

  void poll(uint64_t frame, std::vector<platform::InputEvent>& events) override;

 private:
  platform::WindowInput window_;
  std::unique_ptr<platform::InputSource> script_;
  std::vector<platform::InputEvent> windowEvents_;
};

}  // namespace app
