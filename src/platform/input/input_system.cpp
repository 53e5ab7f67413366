/*
 * Folds one frame's events into the InputState that Input reads through the pointer bound here.
 * Each sample clears the one-frame flags and keys, polls the source, applies the events in order
 * and only then derives held; down, position and modifiers persist.
 */
#include "platform/input/input_system.h"

#include "platform/core/time.h"

namespace platform {

InputSystem::InputSystem(std::unique_ptr<InputSource> source) : source_(std::move(source)) {
  Input::bind(&state_);
}

// Unbinds while state_ still exists, as members are destroyed after this body.
InputSystem::~InputSystem() {
  Input::bind(nullptr);
}

void InputSystem::sampleInput() {
  state_.pressed = false;
  state_.released = false;
  state_.back = false;
  state_.keys.clear();
  events_.clear();
  source_->poll(Time::frameCount(), events_);
  for (const InputEvent& event : events_) {
    apply(event);
  }
  // A tap that went down and up within one frame was still held in it.
  state_.held = state_.down || state_.pressed;
}

void InputSystem::apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Press:
      // Only a press while up counts. Press then Release in one frame leaves pressed, released and
      // held true, down false.
      state_.pressed = state_.pressed || !state_.down;
      state_.down = true;
      state_.position = event.position;
      break;
    case InputEvent::Kind::Hold:
      state_.down = true;
      state_.position = event.position;
      break;
    case InputEvent::Kind::Release:
      state_.released = state_.released || state_.down;
      state_.down = false;
      state_.position = event.position;
      break;
    case InputEvent::Kind::Move:
      state_.position = event.position;
      break;
    case InputEvent::Kind::Back:
      state_.back = true;
      break;
    case InputEvent::Kind::Key:
      state_.keys.emplace_back(event.key, event.modifiers);
      break;
    case InputEvent::Kind::Modifiers:
      state_.modifiers = event.modifiers;
      break;
  }
}

}  // namespace platform
