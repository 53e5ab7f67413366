#pragma once

#include "platform/physics/collider2d.h"

namespace platform {

// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void setSize(Vector2 size);

 private:
  void buildShapes(ShapeBuilder& shapes) const override;

  Vector2 size_{1, 1};
};

}  // namespace platform
