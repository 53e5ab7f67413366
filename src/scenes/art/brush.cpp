#include "scenes/art/brush.h"

#include <algorithm>
#include <cmath>

namespace scenes::art {

using platform::Vector2;

namespace {

float cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

float signedArea(std::span<const Vector2> corners) {
  float area = 0;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    area += cross(corners[j], corners[i]);
  }
  return area / 2;
}

}  // namespace

int pixelsFor(float worldLength) {
  return std::max(1, static_cast<int>(std::lround(worldLength * kPixelsPerUnit)));
}

std::vector<Vector2> insetConvex(std::span<const Vector2> corners, float distance) {
  size_t count = corners.size();
  if (count < 3) {
    return {corners.begin(), corners.end()};
  }
  // The inside lies to the left of every edge for a positive area, to the right otherwise.
  float side = signedArea(corners) > 0 ? 1.0f : -1.0f;
  auto inward = [&](size_t i) {
    Vector2 edge = (corners[(i + 1) % count] - corners[i]).normalized();
    return Vector2{-edge.y, edge.x} * side;
  };
  std::vector<Vector2> inset;
  inset.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // Corner i joins the offset edge before it to the offset edge after it.
    size_t before = (i + count - 1) % count;
    Vector2 p1 = corners[before] + inward(before) * distance;
    Vector2 d1 = corners[i] - corners[before];
    Vector2 p2 = corners[i] + inward(i) * distance;
    Vector2 d2 = corners[(i + 1) % count] - corners[i];
    float denominator = cross(d1, d2);
    if (std::abs(denominator) < 1e-6f) {
      inset.push_back(p2);
      continue;
    }
    inset.push_back(p1 + d1 * (cross(p2 - p1, d2) / denominator));
  }
  return inset;
}

void fillRoundedConvex(platform::Canvas& canvas, std::span<const Vector2> corners, float radius,
                       platform::Color colour) {
  if (radius <= 0) {
    canvas.fillPolygon(corners, colour);
    return;
  }
  // The polygon shrunk by the radius, grown back by a round pen of that radius.
  std::vector<Vector2> core = insetConvex(corners, radius);
  canvas.fillPolygon(core, colour);
  for (size_t i = 0, j = core.size() - 1; i < core.size(); j = i++) {
    canvas.drawLine(core[j], core[i], radius * 2, colour);
  }
}

float Scatter::between(float low, float high) {
  // A 32-bit xorshift: tiny, and the same everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return low + (high - low) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace scenes::art
