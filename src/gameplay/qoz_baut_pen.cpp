/*
 * Moves a marker to the pointer and shows or hides its child picture. Hiding acts on the child's
 * entity, not on the pen's own, so the component itself stays active.
 */
#include "gameplay/qoz_baut_pen.h"

#include "platform/core/entity.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

void Qoz_BAUT_Pen::start() {
  // The first child with a sprite renderer is taken; without one the pen still moves but shows
  // nothing.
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

void Qoz_BAUT_Pen::MovingPen(bool move, platform::Color pen_color,
                             std::optional<platform::Vector2> pointer) {
  if (pointer) {
    transform().setPosition({pointer->x, pointer->y, 0});
  }
  if (pen != nullptr) {
    pen->entity().setActive(move);
    pen->setColor(pen_color);
  }
}
