#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/renderable.h"
#include "platform/render/sprite.h"

namespace platform {

// Draws a sprite at its entity's world position, turn and scale: sprite pixels / pixelsPerUnit
// times the scale, the sprite's pivot on the position, tinted by the colour.
class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { flipY_ = flip; }

  // The drawn size in world units, before turning.
  Vector2 size() const;

 private:
  void draw(DrawContext& context) override;

  std::shared_ptr<const Sprite> sprite_;
  Color color_;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace platform
