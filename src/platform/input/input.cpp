#include "platform/input/input.h"

namespace platform {
namespace {
const InputState idle;
const InputState* bound = nullptr;

const InputState& current() {
  return bound ? *bound : idle;
}
}  // namespace

bool Input::pointerPressed() {
  return current().pressed;
}
bool Input::pointerHeld() {
  return current().held;
}
bool Input::pointerReleased() {
  return current().released;
}
Vector2 Input::pointerPosition() {
  return current().position;
}
bool Input::backPressed() {
  return current().back;
}
void Input::bind(const InputState* state) {
  bound = state;
}

}  // namespace platform
