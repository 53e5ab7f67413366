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
  if (platform::Input::pointerPressed()) {
    Vector2 at = pointerInWorld();
    stroke_.Begin(world(), at);
    // Unlike the game's, the sandbox's line starts at the press itself.
    stroke_.Extend(at);
  }
  if (platform::Input::pointerHeld() && stroke_.line()) {
    stroke_.Extend(pointerInWorld());
  }
  if (platform::Input::pointerReleased() && stroke_.line() && stroke_.Finish() != nullptr) {
    ++linesDrawn_;
  }
}

}  // namespace scenes
