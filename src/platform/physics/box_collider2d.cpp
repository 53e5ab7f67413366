/*
 * Holds a box's size and passes it with the offset to the builder; resizing requests a rebuild.
 */
#include "platform/physics/box_collider2d.h"

#include "platform/physics/box2d/shape_builder.h"

namespace platform {

void BoxCollider2D::setSize(Vector2 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeBuilder& shapes) const {
  shapes.addBox(offset(), size_);
}

}  // namespace platform
