/*
 * Draws a polyline from cached triangles. draw compares the current inputs with those of the last
 * build; buildMesh makes the triangles again when one differs, and placeMesh turns and moves them
 * when only the transform or view changed. World-space lines skip the placing and are drawn
 * straight from the built mesh. The versions in the picture key go up with each rebuild or new
 * placing, before the mesh is handed to the context.
 */
#include "platform/render/line_renderer.h"

#include <cmath>
#include <string>

#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/render/draw_context.h"

namespace platform {
namespace {

Color multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color mix(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace

void LineRenderer::setPositionCount(int count) {
  positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

// A bad index quietly gives the zero vector here, while setPosition logs it.
Vector3 LineRenderer::position(int index) const {
  return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::setPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    log::error("LineRenderer of '" + entity().name() + "': no position " + std::to_string(index) +
               " among " + std::to_string(positionCount()));
    return;
  }
  positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::setPositions(std::span<const Vector3> positions) {
  positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::buildMesh(float pixelSize) {
  // The values follow the order of Shape's fields. draw compares against this copy, so any new
  // input to the triangles must be added to Shape, here and in that comparison.
  built_ = {positions_,  useWorldSpace_, startWidth_,      endWidth_,
            startColor_, endColor_,      material_->color, transform().lossyScale(),
            pixelSize};
  hasMesh_ = true;
  // The points as the transform places them now, taken back to the line's unturned frame:
  // widths stay world units whatever the scale.
  Vector2 origin = transform().position().xy();
  // The negated angle undoes the transform's turn, which placeMesh puts back later. Turning the
  // entity therefore needs no new triangles.
  float angle = -transform().angleZ() * kDegToRad;
  float cosine = std::cos(angle);
  float sine = std::sin(angle);
  std::vector<StrokePoint> stroke;
  stroke.reserve(positions_.size());
  float total = 0;
  // The whole length must be known before any point can be blended, hence two passes. It is
  // measured after scaling, so the blend follows the length as drawn.
  for (const Vector3& position : positions_) {
    Vector2 point = position.xy();
    if (!useWorldSpace_) {
      Vector2 offset = transform().transformPoint(position).xy() - origin;
      point = {offset.x * cosine - offset.y * sine, offset.x * sine + offset.y * cosine};
    }
    if (!stroke.empty()) {
      total += Vector2::distance(stroke.back().position, point);
    }
    stroke.push_back({point, 0, {}});
  }
  float along = 0;
  for (size_t i = 0; i < stroke.size(); ++i) {
    if (i > 0) {
      along += Vector2::distance(stroke[i - 1].position, stroke[i].position);
    }
    // A line of no length still blends, by point.
    float t = total > 0           ? along / total
              : stroke.size() > 1 ? static_cast<float>(i) / static_cast<float>(stroke.size() - 1)
                                  : 0.0f;
    // With points at 0, 1 and 4 along a line and widths from 0.1 to 0.5, the middle point has t =
    // 1/4 and width 0.2.
    stroke[i].width = lerp(startWidth_, endWidth_, t);
    stroke[i].color = multiply(mix(startColor_, endColor_, t), material_->color);
  }
  localMesh_.clear();
  appendStroke(localMesh_, stroke, pixelSize);
}

void LineRenderer::draw(DrawContext& context) {
  float pixelSize = context.pixelSize();
  // The material may be shared, so its colour is compared by value: this catches a change made
  // through another renderer.
  bool same = hasMesh_ && built_.positions == positions_ &&
              built_.useWorldSpace == useWorldSpace_ && built_.startWidth == startWidth_ &&
              built_.endWidth == endWidth_ && built_.startColor == startColor_ &&
              built_.endColor == endColor_ && built_.materialColor == material_->color &&
              built_.scale == transform().lossyScale() && built_.pixelSize == pixelSize;
  Vector2 origin = transform().position().xy();
  float angleDegrees = transform().angleZ();
  // A rebuilt mesh never counts as placed, so a rebuild also raises version and refreshes mesh_. A
  // world-space line ignores the entity's position and angle, which its points do not depend on.
  bool placed = same && context.view() == placedView_ &&
                (useWorldSpace_ || (origin == placedAt_ && angleDegrees == placedAngle_));
  if (!same) {
    buildMesh(pixelSize);
    // Raised for new triangles only; a mere move or a changed view raises version alone.
    ++pictureKey_->shapeVersion;
  }
  if (!placed) {
    placedAt_ = origin;
    placedAngle_ = angleDegrees;
    placedView_ = context.view();
    ++pictureKey_->version;
    if (!useWorldSpace_) {
      placeMesh();
    }
  }
  if (useWorldSpace_) {
    context.drawMesh(localMesh_, pictureKey_);
    return;
  }
  context.drawMesh(mesh_, {localMesh_, placedAt_, placedAngle_}, pictureKey_);
}

void LineRenderer::placeMesh() {
  float angle = placedAngle_ * kDegToRad;
  float cosine = std::cos(angle);
  float sine = std::sin(angle);
  // Vertices keep their order, so the local indices serve the placed mesh unchanged.
  mesh_.indices = localMesh_.indices;
  mesh_.vertices.resize(localMesh_.vertices.size());
  for (size_t i = 0; i < localMesh_.vertices.size(); ++i) {
    const MeshVertex& local = localMesh_.vertices[i];
    mesh_.vertices[i] = {placedAt_ + Vector2{local.position.x * cosine - local.position.y * sine,
                                             local.position.x * sine + local.position.y * cosine},
                         local.color};
  }
}

}  // namespace platform
