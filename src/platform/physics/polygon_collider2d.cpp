/*
 * Stores a polygon's points and hands them, shifted, to the builder.
 */
#include "platform/physics/polygon_collider2d.h"

#include "platform/physics/box2d/shape_builder.h"

namespace platform {

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void PolygonCollider2D::buildShapes(ShapeBuilder& shapes) const {
  std::vector<Vector2> shifted;
  shifted.reserve(points_.size());
  for (Vector2 point : points_) {
    // Added before the builder applies scale, so the offset is scaled along with the points.
    shifted.push_back(point + offset());
  }
  shapes.addPolygon(shifted);
}

}  // namespace platform
