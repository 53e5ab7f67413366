/*
 * Answers game code's input questions from the InputState that bind left in the running engine's
 * services. Reads go through current(). Pointer presses, holds and releases also test the UI's
 * claim, while position, back, keys and modifiers ignore it.
 */
#include "platform/input/input.h"

#include "platform/core/engine.h"

namespace platform {
namespace {
constexpr InputState kIdle{};

// The running engine's pointer, as its InputSystem and the UI left it.
struct PublishedInput {
  const InputState* state = nullptr;
  bool claimed = false;
};

PublishedInput* published() {
  return Engine::exists() ? &Engine::current().services().get<PublishedInput>() : nullptr;
}

// No engine and nothing bound both end in kIdle, so callers can use the reference without a null
// check.
const InputState& current() {
  const PublishedInput* input = published();
  return input && input->state ? *input->state : kIdle;
}

bool claimed() {
  const PublishedInput* input = published();
  return input && input->claimed;
}
}  // namespace

bool Input::pointerPressed() {
  return current().pressed && !claimed();
}
bool Input::pointerHeld() {
  return current().held && !claimed();
}
bool Input::pointerReleased() {
  return current().released && !claimed();
}
Vector2 Input::pointerPosition() {
  return current().position;
}
bool Input::backPressed() {
  return current().back;
}
// Compares the Ctrl stored with the key, so letting go of Ctrl later in the frame changes nothing.
bool Input::keyPressed(Key key, bool ctrl) {
  for (const auto& [pressed, held] : current().keys) {
    if (pressed == key && held.ctrl == ctrl) {
      return true;
    }
  }
  return false;
}
KeyModifiers Input::modifiers() {
  return current().modifiers;
}
void Input::bind(const InputState* state) {
  if (PublishedInput* input = published()) {
    input->state = state;
  }
}
void Input::setPointerClaimed(bool claim) {
  if (PublishedInput* input = published()) {
    input->claimed = claim;
  }
}
bool Input::pointerClaimed() {
  return claimed();
}

}  // namespace platform
