#include "platform/render/line_renderer.h"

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

void LineRenderer::buildStroke() {
  stroke_.clear();
  float total = 0;
  for (const Vector3& position : positions_) {
    Vector2 point = useWorldSpace_ ? position.xy() : transform().transformPoint(position).xy();
    if (!stroke_.empty()) {
      total += Vector2::distance(stroke_.back().position, point);
    }
    stroke_.push_back({point, 0, {}});
  }
  float along = 0;
  for (size_t i = 0; i < stroke_.size(); ++i) {
    if (i > 0) {
      along += Vector2::distance(stroke_[i - 1].position, stroke_[i].position);
    }
    // A line of no length still blends, by point.
    float t = total > 0            ? along / total
              : stroke_.size() > 1 ? static_cast<float>(i) / static_cast<float>(stroke_.size() - 1)
                                   : 0.0f;
    stroke_[i].width = lerp(startWidth_, endWidth_, t);
    stroke_[i].color = multiply(mix(startColor_, endColor_, t), material_->color);
  }
}

void LineRenderer::draw(DrawContext& context) {
  buildStroke();
  mesh_.clear();
  appendStroke(mesh_, stroke_, context.pixelSize());
  context.drawMesh(mesh_);
}

}  // namespace platform
