#include "gameplay/qoz_baut_pen.h"

#include "platform/core/entity.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

void Qoz_BAUT_Pen::start() {
  for (platform::Transform* child : transform().children()) {
    if (auto* sprite = child->entity().getComponent<platform::SpriteRenderer>()) {
      pen = sprite;
      break;
    }
  }
  if (pen != nullptr) {
    pen->entity().setActive(false);
  }
}

void Qoz_BAUT_Pen::MovingPen(bool move, platform::Color pen_color) {
  if (const platform::Camera* camera = platform::Camera::main()) {
    transform().setPosition(camera->screenToWorld(platform::Input::pointerPosition()));
  }
  if (pen != nullptr) {
    pen->entity().setActive(move);
    pen->setColor(pen_color);
  }
}
