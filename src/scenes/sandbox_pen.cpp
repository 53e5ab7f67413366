#include "scenes/sandbox_pen.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace scenes {

using platform::Vector2;

namespace {

Vector2 pointerInWorld() {
  const platform::Camera* camera = platform::Camera::main();
  return camera ? camera->screenToWorld(platform::Input::pointerPosition()).xy() : Vector2{};
}

}  // namespace

void SandboxPen::update() {
  bool pressed = platform::Input::pointerPressed();
  bool held = platform::Input::pointerHeld();
  // Once a frame: every segment drawn makes the next camera lookup search the whole world.
  Vector2 at = pressed || held ? pointerInWorld() : Vector2{};
  if (pressed) {
    stroke_.Begin(world(), at);
    // Unlike the game's, the sandbox's line starts at the press itself.
    stroke_.Extend(at);
  }
  if (held && stroke_.line()) {
    stroke_.Extend(at);
  }
  if (platform::Input::pointerReleased() && stroke_.line() && stroke_.Finish() != nullptr) {
    ++linesDrawn_;
  }
}

}  // namespace scenes
