#pragma once

#include <memory>
#include <vector>

#include "platform/core/frame_system.h"
#include "platform/input/input.h"
#include "platform/input/input_source.h"

namespace platform {

// Samples the input at the start of every frame (frame step 1) and publishes it through Input.
// One at a time.
class InputSystem : public FrameSystem {
 public:
  explicit InputSystem(std::unique_ptr<InputSource> source);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  InputSource& source() const { return *source_; }
  const InputState& state() const { return state_; }

 private:
  void sampleInput() override;
  void apply(const InputEvent& event);

  std::unique_ptr<InputSource> source_;
  InputState state_;
  std::vector<InputEvent> events_;
};

}  // namespace platform
