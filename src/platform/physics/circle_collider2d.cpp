/*
 * Holds a circle's radius and passes it with the offset to the builder; a new radius requests a
 * rebuild.
 */
#include "platform/physics/circle_collider2d.h"

#include "platform/physics/box2d/shape_builder.h"

namespace platform {

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeBuilder& shapes) const {
  shapes.addCircle(offset(), radius_);
}

}  // namespace platform
