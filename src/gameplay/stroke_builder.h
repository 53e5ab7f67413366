#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
class LineRenderer;
class World;
struct Material;
}  // namespace platform

namespace Inkworks {

// How a StrokeBuilder draws: the defaults are the game's line.
struct StrokeDef {
  // Thickness of the line and of its boxes, in world units.
  float width = 0.1f;
  platform::Color color{};
  // Shared by every line when set, so that one colour change reaches them all.
  std::shared_ptr<platform::Material> material{};
  int sortingOrder = 10;
  // A sample closer than this to the last point adds nothing; 0 keeps every new point.
  float minSegmentLength = 0;
  // How much longer than its segment each box is: one width closes the gaps at the joints.
  float boxOverhang = 0;
  // The line sits at the stroke's first sample and keeps its points relative to it;
  // otherwise it sits at the world origin and its points are world points.
  bool anchorAtFirstPoint = false;
  // Whether the boxes collide while the stroke is still being drawn. Either way they do once
  // the line is finished.
  bool solidWhileDrawing = false;
  // A segment that would run into a solid is taken back and ends the stroke (see Extend). Only
  // with solidWhileDrawing off: the probe would find the stroke's own boxes.
  bool stopAtSolids = true;
  // Measures segments with std::hypot instead of the plain square root of the squares. The two
  // differ in the last bit now and then, and recorded runs replay bit for bit only with the
  // measure they were recorded with: the sandbox's demo with hypot, the game's solutions without.
  bool hypotLength = false;
};

// Turns one stroke at a time into a drawn line: a "Line" entity with a LineRenderer and, per
// segment, a child "Collider" box as thick as the line; finishing gives the line one dynamic
// auto-mass body. Call Begin at the press, Extend once per pointer sample, Finish at the end.
// Points are world points (stroke samples) and the builder keeps no reference to the world
// past the stroke's end.
class StrokeBuilder {
 public:
  using Def = StrokeDef;

  enum class Extended {
    Added,    // the sample is the line's new last point
    Skipped,  // no stroke, a sample already on the line, or one too close to the last point
    Blocked,  // the segment to it ran into a solid: it was taken back; Finish the line now
  };

  explicit StrokeBuilder(Def def = {}) : def_(std::move(def)) {}

  // Read at each Begin, so a change (a new pen colour) applies from the next stroke.
  Def& def() { return def_; }

  // Starts a new line without a point; a stroke left unfinished is dropped as it is.
  void Begin(platform::World& world, platform::Vector2 at);
  Extended Extend(platform::Vector2 at);
  // Makes the line solid and gives it its body; a line without a segment is destroyed.
  // Returns the finished line, or null.
  platform::Entity* Finish();

  // The stroke being drawn, its points (in the line's space) and its newest box.
  const platform::Ref<platform::Entity>& line() const { return line_; }
  const std::vector<platform::Vector2>& points() const { return points_; }
  const platform::Ref<platform::Entity>& lastSegment() const { return lastSegment_; }

 private:
  float Length(platform::Vector2 from, platform::Vector2 to) const;
  void AddPoint(platform::Vector2 point);
  void RemoveLastPoint();
  platform::Entity& AddSegment(platform::Vector2 from, platform::Vector2 to);
  bool SegmentIsBlocked(platform::Vector2 from, platform::Vector2 to) const;

  // Hashes a point as == compares it: -0 as 0.
  struct PointHash {
    size_t operator()(platform::Vector2 point) const;
  };

  Def def_;
  platform::World* world_ = nullptr;
  platform::Ref<platform::Entity> line_;
  platform::LineRenderer* renderer_ = nullptr;
  std::vector<platform::Vector2> points_;
  // The same points, to find a sample already on the line at once.
  std::unordered_set<platform::Vector2, PointHash> pointSet_;
  platform::Ref<platform::Entity> lastSegment_;
};

}  // namespace Inkworks
