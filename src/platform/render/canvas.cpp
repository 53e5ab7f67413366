#include "platform/render/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

Rect around(Vector2 centre, Vector2 halfSize) {
  return {centre.x - halfSize.x, centre.y - halfSize.y, halfSize.x * 2, halfSize.y * 2};
}

float segmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float lengthSquared = ab.sqrLength();
  float t = lengthSquared > 0 ? std::clamp(Vector2::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0;
  return (p - (a + ab * t)).length();
}

// Negative inside a box of these half sizes with rounded corners, centred on the origin.
float roundedBoxDistance(Vector2 p, Vector2 halfSize, float radius) {
  Vector2 q{std::abs(p.x) - halfSize.x + radius, std::abs(p.y) - halfSize.y + radius};
  Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

Canvas::Canvas(int width, int height, Color background) : image_(width, height, background) {}

void Canvas::fill(Color color) {
  image_ = Image(image_.width, image_.height, color);
}

template <class SignedDistance>
void Canvas::paint(Rect bounds, Color color, SignedDistance distance) {
  // One pixel of margin holds the soft edge.
  int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
  int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
  int x1 = std::min(image_.width, static_cast<int>(std::ceil(bounds.x + bounds.width)) + 1);
  int y1 = std::min(image_.height, static_cast<int>(std::ceil(bounds.y + bounds.height)) + 1);
  // An opaque colour fully covering a pixel blends to exactly itself: those pixels are written
  // as they are, which is most of a shape's pixels.
  const bool opaque = color.a >= 1;
  const std::array<uint8_t, 4> solid = {channelToByte(color.r), channelToByte(color.g),
                                        channelToByte(color.b), channelToByte(color.a)};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // A pixel is about as covered as the edge is less than half a pixel outside its centre.
      float coverage = clamp01(0.5f - distance(centre));
      if (opaque && coverage >= 1) {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(image_.width) + static_cast<size_t>(x)) *
            4;
        std::copy(solid.begin(), solid.end(),
                  image_.pixels.begin() + static_cast<std::ptrdiff_t>(at));
      } else if (coverage > 0) {
        blend(x, y, color, coverage);
      }
    }
  }
}

void Canvas::blend(int x, int y, Color color, float coverage) {
  Color under = image_.pixel(x, y);
  float alpha = color.a * coverage;
  float outAlpha = alpha + under.a * (1 - alpha);
  if (outAlpha <= 0) {
    return;
  }
  auto mix = [&](float top, float bottom) {
    return (top * alpha + bottom * under.a * (1 - alpha)) / outAlpha;
  };
  image_.setPixel(x, y,
                  {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outAlpha});
}

void Canvas::drawImage(const Image& picture) {
  int width = std::min(picture.width, image_.width);
  int height = std::min(picture.height, image_.height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      blend(x, y, picture.pixel(x, y), 1);
    }
  }
}

void Canvas::fillRect(Rect area, Color color) {
  fillRoundedRect(area, 0, color);
}

void Canvas::fillRoundedRect(Rect area, float cornerRadius, Color color) {
  Vector2 half{area.width / 2, area.height / 2};
  Vector2 centre{area.x + half.x, area.y + half.y};
  float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  paint(area, color, [=](Vector2 p) { return roundedBoxDistance(p - centre, half, radius); });
}

void Canvas::fillCircle(Vector2 centre, float radius, Color color) {
  paint(around(centre, {radius, radius}), color,
        [=](Vector2 p) { return (p - centre).length() - radius; });
}

void Canvas::fillEllipse(Vector2 centre, Vector2 radii, Color color) {
  if (radii.x <= 0 || radii.y <= 0) {
    return;
  }
  paint(around(centre, radii), color, [=](Vector2 p) {
    // The implicit distance divided by its gradient: close to the true distance near the edge.
    Vector2 d = p - centre;
    float k0 = Vector2{d.x / radii.x, d.y / radii.y}.length();
    float k1 = Vector2{d.x / (radii.x * radii.x), d.y / (radii.y * radii.y)}.length();
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(radii.x, radii.y);
  });
}

void Canvas::strokeCircle(Vector2 centre, float radius, float thickness, Color color) {
  float reach = radius + thickness / 2;
  paint(around(centre, {reach, reach}), color,
        [=](Vector2 p) { return std::abs((p - centre).length() - radius) - thickness / 2; });
}

void Canvas::strokeArc(Vector2 centre, float radius, float fromDegrees, float toDegrees,
                       float thickness, Color color) {
  float from = fromDegrees * kDegToRad;
  float sweep = std::clamp((toDegrees - fromDegrees) * kDegToRad, 0.0f, 2 * kPi);
  Vector2 start = centre + Vector2{std::cos(from), std::sin(from)} * radius;
  Vector2 end = centre + Vector2{std::cos(from + sweep), std::sin(from + sweep)} * radius;
  float reach = radius + thickness / 2;
  paint(around(centre, {reach, reach}), color, [=](Vector2 p) {
    Vector2 d = p - centre;
    float angle = std::atan2(d.y, d.x) - from;
    angle -= 2 * kPi * std::floor(angle / (2 * kPi));
    float onArc = angle <= sweep ? std::abs(d.length() - radius)
                                 : std::min((p - start).length(), (p - end).length());
    return onArc - thickness / 2;
  });
}

void Canvas::drawLine(Vector2 from, Vector2 to, float thickness, Color color) {
  float half = thickness / 2;
  Rect bounds{std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
              std::abs(to.x - from.x) + thickness, std::abs(to.y - from.y) + thickness};
  paint(bounds, color, [=](Vector2 p) { return segmentDistance(p, from, to) - half; });
}

void Canvas::fillPolygon(std::span<const Vector2> corners, Color color) {
  if (corners.size() < 3) {
    return;
  }
  Vector2 low = corners[0];
  Vector2 high = corners[0];
  for (Vector2 c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  // Painted row by row: what depends on the row alone (where the edges cross it, which edges
  // come near it) is worked out once for the row.
  struct Edge {
    Vector2 a;
    Vector2 b;
  };
  float rowY = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> crossings;
  std::vector<Edge> nearRow;
  // Coverage only tells distances under half a pixel apart, so an edge whose box lies further
  // away cannot change the pixel: its exact distance is not worked out.
  constexpr float kEdgeReach = 0.5f;
  auto startRow = [&](float y) {
    rowY = y;
    crossings.clear();
    nearRow.clear();
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      Vector2 a = corners[i];
      Vector2 b = corners[j];
      // Even-odd crossings of rays towards +x.
      if ((a.y > y) != (b.y > y)) {
        crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
      }
      if (std::max({std::min(a.y, b.y) - y, y - std::max(a.y, b.y), 0.0f}) < kEdgeReach) {
        nearRow.push_back({a, b});
      }
    }
  };
  paint({low.x, low.y, high.x - low.x, high.y - low.y}, color, [&](Vector2 p) {
    if (p.y != rowY) {
      startRow(p.y);
    }
    bool inside = false;
    for (float crossing : crossings) {
      if (p.x < crossing) {
        inside = !inside;
      }
    }
    float nearest = std::numeric_limits<float>::max();
    for (const Edge& edge : nearRow) {
      if (std::max({std::min(edge.a.x, edge.b.x) - p.x, p.x - std::max(edge.a.x, edge.b.x), 0.0f}) <
          kEdgeReach) {
        nearest = std::min(nearest, segmentDistance(p, edge.a, edge.b));
      }
    }
    return inside ? -nearest : nearest;
  });
}

}  // namespace platform
