#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/draw_context.h"

namespace platform {

Vector2 SpriteRenderer::size() const {
  if (!sprite_) {
    return {};
  }
  Vector2 native = sprite_->size();
  Vector3 scale = transform().lossyScale();
  return {std::abs(native.x * scale.x), std::abs(native.y * scale.y)};
}

void SpriteRenderer::draw(DrawContext& context) {
  if (!sprite_) {
    return;
  }
  Vector2 native = sprite_->size();
  Vector3 scale = transform().lossyScale();
  // A mirrored side is a negative size; flipping and a negative scale cancel out.
  Vector2 drawn{native.x * scale.x * (flipX_ ? -1.0f : 1.0f),
                native.y * scale.y * (flipY_ ? -1.0f : 1.0f)};
  context.drawSprite(sprite_, {transform().position().xy(), drawn, transform().angleZ(), color_});
}

}  // namespace platform
