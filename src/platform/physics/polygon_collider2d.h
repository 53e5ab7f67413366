#pragma once

#include <vector>

#include "platform/physics/collider2d.h"

namespace platform {

// A convex polygon, its points in the entity's local space (either winding). More than eight
// points are split into several convex pieces; a polygon that is not convex, or too small
// to collide, is refused with a log line and has no shape.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void setPoints(std::vector<Vector2> points);

 private:
  void buildShapes(ShapeBuilder& shapes) const override;

  std::vector<Vector2> points_;
};

}  // namespace platform
