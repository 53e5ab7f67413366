#include "platform/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

Color transparent(Color color) {
  return {color.r, color.g, color.b, 0};
}

// Half the solid core and half the whole reach of an edge `halfWidth` from the middle. Shapes
// thinner than a pixel keep a one-pixel fade and lose opacity instead.
struct Edge {
  float inner;
  float outer;
  Color color;
};

Edge edgeOf(float halfWidth, Color color, float pixelSize) {
  float feather = pixelSize / 2;
  if (halfWidth < feather) {
    color.a *= halfWidth / feather;
  }
  return {std::max(halfWidth - feather, 0.0f), std::max(halfWidth, feather) + feather, color};
}

void appendSegment(Mesh& mesh, const StrokePoint& from, const StrokePoint& to, float pixelSize) {
  Vector2 direction = (to.position - from.position).normalized();
  if (direction.sqrLength() == 0) {
    return;  // the round joins cover a repeated point
  }
  Vector2 normal{-direction.y, direction.x};
  Edge a = edgeOf(from.width / 2, from.color, pixelSize);
  Edge b = edgeOf(to.width / 2, to.color, pixelSize);
  // Across the segment: outer fade, solid core, outer fade.
  auto across = [&](const StrokePoint& p, const Edge& e) {
    return std::array<int, 4>{mesh.addVertex(p.position + normal * e.outer, transparent(e.color)),
                              mesh.addVertex(p.position + normal * e.inner, e.color),
                              mesh.addVertex(p.position - normal * e.inner, e.color),
                              mesh.addVertex(p.position - normal * e.outer, transparent(e.color))};
  };
  std::array<int, 4> start = across(from, a);
  std::array<int, 4> end = across(to, b);
  for (size_t i = 0; i < 3; ++i) {
    mesh.addTriangle(start[i], start[i + 1], end[i + 1]);
    mesh.addTriangle(start[i], end[i + 1], end[i]);
  }
}

}  // namespace

void appendDisc(Mesh& mesh, Vector2 centre, float radius, Color color, float pixelSize) {
  if (radius <= 0 || pixelSize <= 0) {
    return;
  }
  Edge edge = edgeOf(radius, color, pixelSize);
  // About four pixels of rim per side keeps the outline round at any size.
  float rimPixels = 2 * kPi * edge.outer / pixelSize;
  int sides = std::clamp(static_cast<int>(std::ceil(rimPixels / 4)), 8, 64);
  int middle = mesh.addVertex(centre, edge.color);
  int first = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < sides; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    Vector2 out{std::cos(angle), std::sin(angle)};
    mesh.addVertex(centre + out * edge.inner, edge.color);
    mesh.addVertex(centre + out * edge.outer, transparent(edge.color));
  }
  for (int i = 0; i < sides; ++i) {
    int inner = first + 2 * i;
    int nextInner = first + 2 * ((i + 1) % sides);
    mesh.addTriangle(middle, inner, nextInner);
    mesh.addTriangle(inner, inner + 1, nextInner + 1);
    mesh.addTriangle(inner, nextInner + 1, nextInner);
  }
}

void appendStroke(Mesh& mesh, std::span<const StrokePoint> points, float pixelSize) {
  if (pixelSize <= 0) {
    return;
  }
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    appendSegment(mesh, points[i], points[i + 1], pixelSize);
  }
  for (const StrokePoint& point : points) {
    appendDisc(mesh, point.position, point.width / 2, point.color, pixelSize);
  }
}

}  // namespace platform
