#include "platform/input/input.h"

namespace platform {
namespace {
const InputState idle;
const InputState* bound = nullptr;
bool claimed = false;

const InputState& current() {
  return bound ? *bound : idle;
}
}  // namespace

bool Input::pointerPressed() {
  return current().pressed && !claimed;
}
bool Input::pointerHeld() {
  return current().held && !claimed;
}
bool Input::pointerReleased() {
  return current().released && !claimed;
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
void Input::setPointerClaimed(bool claim) {
  claimed = claim;
}
bool Input::pointerClaimed() {
  return claimed;
}

}  // namespace platform
