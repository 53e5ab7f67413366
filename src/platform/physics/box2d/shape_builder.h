#pragma once

#ifndef INKWORKS_PLATFORM_BACKEND
#error "platform/physics/box2d/shape_builder.h: only src/platform may include backend headers"
#endif

#include <box2d/box2d.h>

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Collider2D;
class Transform;

// Turns a collider's shapes, given in its entity's local space, into fixtures of a body:
// scaled by the entity's lossy scale and placed by its pose relative to the body entity.
// Shapes too small, malformed, not finite or too far out for Box2D are refused with a log line.
class ShapeBuilder {
 public:
  ShapeBuilder(b2Body& body, const Transform& bodyTransform, const Collider2D& collider);

  void addBox(Vector2 center, Vector2 size);
  void addCircle(Vector2 center, float radius);
  void addPolygon(std::span<const Vector2> points);

  std::vector<b2Fixture*> takeFixtures() { return std::move(fixtures_); }

 private:
  Vector2 toBody(Vector2 local) const;
  void addPolygonPiece(std::span<const Vector2> bodyPoints);
  void attach(const b2Shape& shape);
  void refuse(std::string_view why) const;
  // False, with a log line, for a point or size a shape cannot take.
  bool placeable(Vector2 bodyPoint, float extent) const;

  b2Body& body_;
  const Collider2D& collider_;
  Vector2 scale_;
  // The collider entity's pose in the body's frame.
  Vector2 position_;
  float angle_ = 0;  // radians
  float cos_ = 1;
  float sin_ = 0;
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace platform
