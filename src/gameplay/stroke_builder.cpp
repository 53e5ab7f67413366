/*
 * Builds a drawn line point by point and turns it into a single physical body. A stroke runs
 * through Begin, then Extend for each pointer position, then Finish; Extend and Finish do nothing
 * useful without a Begin before them. Points are kept in the line's own space in three places that
 * must stay in step: the ordered list, the set used to find repeats, and the line renderer. Each
 * new point after the first also adds a child box, and Finish puts one body on the parent so that
 * the boxes fall as one piece.
 */
#include "gameplay/stroke_builder.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "gameplay/tags.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"

namespace Inkworks {

using platform::Vector2;

namespace {

// A vector of length zero stays zero instead of becoming NaN.
Vector2 normalized(Vector2 v) {
  float length = std::hypot(v.x, v.y);
  return length > 0 ? Vector2{v.x / length, v.y / length} : Vector2{};
}

// For a line anchored at (3, 2), the world point (4, 2) becomes (1, 0).
Vector2 inSpaceOf(const platform::Transform& line, Vector2 world) {
  return line.inverseTransformPoint({world.x, world.y, 0}).xy();
}

}  // namespace

// Creates the line without any point; the first Extend adds one. The anchor is set here because
// Extend converts each point through the line's transform.
void StrokeBuilder::Begin(platform::World& world, Vector2 at) {
  world_ = &world;
  platform::Entity& line = world.createEntity(std::string(names::kLine));
  if (def_.anchorAtFirstPoint) {
    line.transform().setPosition({at.x, at.y, 0});
  }
  auto& renderer = line.addComponent<platform::LineRenderer>();
  if (def_.material) {
    renderer.setSharedMaterial(def_.material);
  }
  renderer.setWidth(def_.width);
  renderer.setColor(def_.color);
  renderer.setSortingOrder(def_.sortingOrder);
  line_ = &line;
  renderer_ = &renderer;
  // Cleared here and not in Finish, so the points of a finished stroke stay readable until the
  // next one begins.
  points_.clear();
  pointSet_.clear();
  lastSegment_ = nullptr;
}

StrokeBuilder::Extended StrokeBuilder::Extend(Vector2 at) {
  if (!line_) {
    return Extended::Skipped;
  }
  Vector2 p = inSpaceOf(line_->transform(), at);
  // A point already anywhere in the stroke is refused, not just a repeat of the last one. Distance
  // is measured from the last point kept, so slow movement adds up: with a minimum of 0.1, a step
  // of 0.06 is skipped, but a further 0.06 the same way makes 0.12 and is added.
  if (pointSet_.contains(p) ||
      (!points_.empty() && Length(points_.back(), p) < def_.minSegmentLength)) {
    return Extended::Skipped;
  }
  AddPoint(p);
  if (points_.size() < 2) {
    return Extended::Added;
  }
  Vector2 from = points_[points_.size() - 2];
  platform::Entity& segment = AddSegment(from, p);
  // Stored points are in the line's space while the rays run in the world, so the start is
  // converted back; `at` is a world point already.
  Vector2 fromInWorld = line_->transform().transformPoint({from.x, from.y, 0}).xy();
  if (!def_.stopAtSolids || !SegmentIsBlocked(fromInWorld, at)) {
    return Extended::Added;
  }
  // Destroyed at once because the caller may call Finish right after Blocked, and Finish counts
  // the line's children and enables their boxes.
  world_->destroyImmediate(segment);
  lastSegment_ = nullptr;
  RemoveLastPoint();
  return Extended::Blocked;
}

platform::Entity* StrokeBuilder::Finish() {
  platform::Entity* finished = line_.get();
  if (finished != nullptr) {
    platform::Transform& line = finished->transform();
    // No child means no segment was kept, as after a tap or a block on the second point: the line
    // is removed and the caller gets null.
    if (line.childCount() == 0) {
      world_->destroy(*finished);
      finished = nullptr;
    } else {
      // The body first, so that each box joins it straight away, and all in one batch, so that
      // its mass is summed once rather than once per box.
      platform::Physics2D::ColliderBatch batch;
      finished->addComponent<platform::Rigidbody2D>().setUseAutoMass(true);
      for (size_t i = 0; i < line.childCount(); ++i) {
        if (auto* collider = line.child(i).entity().getComponent<platform::BoxCollider2D>()) {
          // The boxes may have been off while drawing, depending on `solidWhileDrawing`.
          collider->setEnabled(true);
        }
      }
    }
  }
  // From here Extend skips every point until the next Begin. The finished entity is left to the
  // caller.
  line_ = nullptr;
  renderer_ = nullptr;
  lastSegment_ = nullptr;
  world_ = nullptr;
  return finished;
}

float StrokeBuilder::Length(Vector2 from, Vector2 to) const {
  return def_.hypotLength ? std::hypot(to.x - from.x, to.y - from.y) : Vector2::distance(from, to);
}

size_t StrokeBuilder::PointHash::operator()(Vector2 point) const {
  // Adding 0.0f turns -0.0f into +0.0f: the two compare equal but differ in their bits, and equal
  // points must have equal hashes.
  auto bits = [](float value) { return std::bit_cast<uint32_t>(value + 0.0f); };
  return std::hash<uint64_t>{}(uint64_t{bits(point.x)} << 32 | bits(point.y));
}

void StrokeBuilder::AddPoint(Vector2 point) {
  points_.push_back(point);
  pointSet_.insert(point);
  int last = static_cast<int>(points_.size()) - 1;
  // The count grows before the position is written, so that index `last` exists: the third point
  // sets a count of 3 and writes index 2.
  renderer_->setPositionCount(last + 1);
  renderer_->setPosition(last, {point.x, point.y, 0});
}

// Undoes AddPoint in all three places and needs at least one point. The set comes first, while
// `points_.back()` still names the point to erase.
void StrokeBuilder::RemoveLastPoint() {
  pointSet_.erase(points_.back());
  points_.pop_back();
  renderer_->setPositionCount(static_cast<int>(points_.size()));
}

// One box along the segment, centred on it.
platform::Entity& StrokeBuilder::AddSegment(Vector2 from, Vector2 to) {
  platform::Entity& segment = line_->createChild(std::string(names::kCollider));
  float length = Length(from, to);
  float degrees = std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
  // Local to the line, as both ends are in its space. From (0, 0) to (3, 4) the box is centred at
  // (1.5, 2), turned about 53 degrees and 5 long before the overhang.
  segment.transform().setLocalPosition({(from.x + to.x) / 2, (from.y + to.y) / 2, 0});
  segment.transform().setLocalRotation(platform::Quaternion::fromAngleZ(degrees));
  auto& collider = segment.addComponent<platform::BoxCollider2D>();
  // The box is centred, so half of the overhang reaches past each end.
  collider.setSize({length + def_.boxOverhang, def_.width});
  collider.setEnabled(def_.solidWhileDrawing);
  lastSegment_ = &segment;
  return segment;
}

// Sweeps the new segment's box, reaching half a segment back, with three rays along it: down
// its middle and along both long edges.
bool StrokeBuilder::SegmentIsBlocked(Vector2 from, Vector2 to) const {
  Vector2 d = normalized({to.x - from.x, to.y - from.y});
  Vector2 n{-d.y, d.x};
  Vector2 c{(from.x + to.x) / 2, (from.y + to.y) / 2};
  float length = Length(from, to);
  float h = def_.width * 0.5f;
  // A full length back from the centre is half a length before `from`. From (0, 0) to (2, 0) with
  // width 0.1, the rays start at x = -1 with y = 0, 0.05 and -0.05, and run 3 units to x = 2.
  Vector2 a{c.x - length * d.x, c.y - length * d.y};
  Vector2 b{a.x + h * n.x, a.y + h * n.y};
  Vector2 e{a.x - h * n.x, a.y - h * n.y};
  float reach = Length(a, to);
  for (Vector2 origin : {a, b, e}) {
    if (platform::Physics2D::raycastCurrent(origin, d, reach)) {
      return true;
    }
  }
  return false;
}

}  // namespace Inkworks
