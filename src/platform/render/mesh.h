#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct MeshVertex {
  Vector2 position;
  Color color;
};

// Coloured triangles in drawing units.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<int> indices;  // three per triangle

  void clear() {
    vertices.clear();
    indices.clear();
  }
  int addVertex(Vector2 position, Color color) {
    vertices.push_back({position, color});
    return static_cast<int>(vertices.size()) - 1;
  }
  void addTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

struct StrokePoint {
  Vector2 position;
  float width = 0;
  Color color;
};

// The edges below fade out over one pixel (`pixelSize` drawing units) so they look smooth
// without multisampling.

// A filled circle.
void appendDisc(Mesh& mesh, Vector2 centre, float radius, Color color, float pixelSize);
// A polyline with round joins and caps; width and colour follow the points. One point is a dot.
void appendStroke(Mesh& mesh, std::span<const StrokePoint> points, float pixelSize);

}  // namespace platform
