#pragma once

#include "platform/physics/collider2d.h"

namespace platform {

// A circle centred on the offset; a non-uniform scale takes its larger axis.
class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 private:
  void buildShapes(ShapeBuilder& shapes) const override;

  float radius_ = 0.5f;
};

}  // namespace platform
