/*
 * Turns a collider's boxes, circles and polygons into Box2D fixtures on a body. The constructor
 * works out the collider's pose relative to the body once, and toBody applies it, with the scale,
 * to the points handed in. Sizes and coordinates are tested before Box2D sees them, and a shape
 * that fails is left out with a warning, though a box or circle shrunk away by its scale goes
 * silently. Polygons with more corners than Box2D takes are cut into pieces.
 */
#include "platform/physics/box2d/shape_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/physics/box2d/physics_body.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_guard.h"

namespace platform {
namespace {

// Below these Box2D welds points together or fails to find an area.
constexpr float kMinExtent = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

float cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise points: the square (0, 0), (1, 0), (1, 1), (0, 1)
// sums to 2 and gives 1. Callers take the absolute value, so either winding passes.
float signedArea(std::span<const Vector2> points) {
  float twice = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    twice += cross(points[i], points[(i + 1) % points.size()]);
  }
  return twice * 0.5f;
}

// Drops points closer than kMinExtent to one kept before them.
std::vector<Vector2> welded(std::span<const Vector2> points) {
  std::vector<Vector2> kept;
  for (Vector2 point : points) {
    bool near = std::any_of(kept.begin(), kept.end(), [&](Vector2 other) {
      // Compared with all the kept points and not just the last, so a closing point that repeats
      // the first goes too.
      return (point - other).sqrLength() < kMinExtent * kMinExtent;
    });
    if (!near) {
      kept.push_back(point);
    }
  }
  return kept;
}

bool isConvex(std::span<const Vector2> points) {
  bool turnsLeft = false;
  bool turnsRight = false;
  size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    Vector2 a = points[i];
    Vector2 b = points[(i + 1) % n];
    Vector2 c = points[(i + 2) % n];
    // Turns within kMinArea of zero count as straight, so points along an edge do not spoil the
    // test; left-only and right-only both pass.
    float turn = cross(b - a, c - b);
    turnsLeft = turnsLeft || turn > kMinArea;
    turnsRight = turnsRight || turn < -kMinArea;
  }
  return !(turnsLeft && turnsRight);
}

}  // namespace

ShapeBuilder::ShapeBuilder(b2Body& body, const Transform& bodyTransform, const Collider2D& collider)
    : body_(body), collider_(collider) {
  const Transform& own = collider.transform();
  Vector3 scale = own.lossyScale();
  scale_ = {scale.x, scale.y};
  float bodyAngle = bodyTransform.angleZ() * kDegToRad;
  Vector2 offset = own.position().xy() - bodyTransform.position().xy();
  float c = std::cos(bodyAngle);
  float s = std::sin(bodyAngle);
  // The offset turned back by the body's angle: for a body at 90 degrees, a collider 2 units above
  // it in the world lands at (2, 0) in the body's frame.
  position_ = {c * offset.x + s * offset.y, -s * offset.x + c * offset.y};
  angle_ = own.angleZ() * kDegToRad - bodyAngle;
  cos_ = std::cos(angle_);
  sin_ = std::sin(angle_);
}

Vector2 ShapeBuilder::toBody(Vector2 local) const {
  // Scale goes first, along the collider's own axes, and is baked into the points because Box2D
  // bodies have none; a negative one mirrors the point.
  Vector2 scaled{local.x * scale_.x, local.y * scale_.y};
  return position_ + Vector2{cos_ * scaled.x - sin_ * scaled.y, sin_ * scaled.x + cos_ * scaled.y};
}

void ShapeBuilder::addBox(Vector2 center, Vector2 size) {
  if (std::abs(size.x) < kMinExtent || std::abs(size.y) < kMinExtent) {
    refuse("a box is too small to collide");
    return;
  }
  float width = std::abs(size.x * scale_.x);
  float height = std::abs(size.y * scale_.y);
  if (width < kMinExtent || height < kMinExtent) {
    return;  // squashed flat by its scale, as a pressed button is: nothing to collide with
  }
  if (!placeable(toBody(center), std::max(width, height))) {
    return;
  }
  b2PolygonShape box;
  box.SetAsBox(width * 0.5f, height * 0.5f, toB2(toBody(center)), angle_);
  attach(box);
}

void ShapeBuilder::addCircle(Vector2 center, float radius) {
  if (radius < kMinExtent * 0.5f) {
    refuse("a circle is too small to collide");
    return;
  }
  // Box2D has no ellipses, so the larger axis wins: radius 0.5 at scale (2, -3) becomes 1.5.
  float scaled = radius * std::max(std::abs(scale_.x), std::abs(scale_.y));
  if (scaled < kMinExtent * 0.5f) {
    return;  // shrunk to nothing by its scale
  }
  if (!placeable(toBody(center), scaled)) {
    return;
  }
  b2CircleShape circle;
  circle.m_p = toB2(toBody(center));
  circle.m_radius = scaled;
  attach(circle);
}

void ShapeBuilder::addPolygon(std::span<const Vector2> points) {
  if (points.empty()) {
    return;  // not given yet
  }
  std::vector<Vector2> placed;
  placed.reserve(points.size());
  for (Vector2 point : points) {
    placed.push_back(toBody(point));
  }
  // Comes before welding and the area sum, whose comparisons mean nothing with non-finite points.
  if (!std::all_of(placed.begin(), placed.end(),
                   [&](Vector2 point) { return placeable(point, 0); })) {
    return;
  }
  placed = welded(placed);
  if (placed.size() < 3 || std::abs(signedArea(placed)) < kMinArea) {
    refuse("a polygon needs three points around some area");
    return;
  }
  if (!isConvex(placed)) {
    refuse("a polygon must be convex");
    return;
  }
  // A fan from the first point: each piece keeps that point and up to seven in a row.
  constexpr size_t kRun = b2_maxPolygonVertices - 2;
  // With Box2D's limit of 8 corners kRun is 6: ten points give the pieces 0 to 7 and then 0, 7, 8,
  // 9. Corner 7 is in both, so no gap is left between them.
  for (size_t start = 1; start + 1 < placed.size(); start += kRun) {
    size_t end = std::min(start + kRun, placed.size() - 1);
    std::vector<Vector2> piece{placed[0]};
    piece.insert(piece.end(), placed.begin() + static_cast<std::ptrdiff_t>(start),
                 placed.begin() + static_cast<std::ptrdiff_t>(end) + 1);
    addPolygonPiece(piece);
  }
}

void ShapeBuilder::addPolygonPiece(std::span<const Vector2> bodyPoints) {
  if (std::abs(signedArea(bodyPoints)) < kMinArea) {
    return;  // a sliver of a larger polygon adds nothing
  }
  std::vector<b2Vec2> vertices;
  vertices.reserve(bodyPoints.size());
  for (Vector2 point : bodyPoints) {
    vertices.push_back(toB2(point));
  }
  b2PolygonShape polygon;
  // Set builds its own hull, so points left clockwise by a mirroring scale need no reordering
  // here.
  polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
  attach(polygon);
}

bool ShapeBuilder::placeable(Vector2 bodyPoint, float extent) const {
  // Box2D asserts on shapes whose numbers are not finite, or overflow as it sums their area.
  if (finiteWithin(bodyPoint, bounds::kMaxPhysicsCoordinate) &&
      finiteWithin(extent, bounds::kMaxPhysicsCoordinate) && std::isfinite(angle_)) {
    return true;
  }
  refuse("its pose or scale is not finite or lies beyond " +
         std::to_string(bounds::kMaxPhysicsCoordinate) + " units");
  return false;
}

void ShapeBuilder::attach(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = collider_.density();
  def.friction = collider_.friction();
  def.restitution = collider_.bounciness();
  def.isSensor = collider_.isTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider_);
  // CreateFixture clones the shape, so the caller's local one may go out of scope afterwards.
  fixtures_.push_back(body_.CreateFixture(&def));
}

void ShapeBuilder::refuse(std::string_view why) const {
  log::warning("The collider of '" + collider_.entity().name() +
               "' has no shape: " + std::string(why) + ".");
}

}  // namespace platform
