#include "platform/render/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "headless_scene.h"

namespace platform {
namespace {

using test::colorNear;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

struct Probe {
  int x;
  int y;
  bool painted;
};

void expectPainted(const Canvas& canvas, std::initializer_list<Probe> probes) {
  for (const Probe& probe : probes) {
    Color pixel = canvas.image().pixel(probe.x, probe.y);
    EXPECT_EQ(pixel.a > 0.99f, probe.painted) << "pixel " << probe.x << ", " << probe.y;
    EXPECT_EQ(pixel.a < 0.01f, !probe.painted) << "pixel " << probe.x << ", " << probe.y;
  }
}

TEST(CanvasTest, ShapesCoverTheirInsideOnly) {
  Canvas circle(40, 40);
  circle.fillCircle({20, 20}, 10, kRed);
  expectPainted(circle, {{20, 20, true}, {20, 11, true}, {20, 8, false}, {28, 28, false}});

  Canvas line(40, 40);
  line.drawLine({10, 20}, {30, 20}, 6, kRed);
  // Round caps reach past the ends by half the thickness.
  expectPainted(line, {{20, 20, true},
                       {20, 22, true},
                       {20, 24, false},
                       {31, 20, true},
                       {34, 20, false},
                       {33, 23, false}});

  Canvas triangle(40, 40);
  const std::array<Vector2, 3> corners = {Vector2{20, 5}, Vector2{35, 35}, Vector2{5, 35}};
  triangle.fillPolygon(corners, kRed);
  expectPainted(triangle, {{20, 25, true}, {20, 3, false}, {6, 10, false}, {33, 10, false}});

  Canvas box(40, 40);
  box.fillRoundedRect({5, 5, 30, 20}, 8, kRed);
  expectPainted(box, {{20, 15, true}, {6, 15, true}, {6, 6, false}, {20, 27, false}});

  Canvas smile(40, 40);
  // 90 degrees points down the picture: this arc is the lower half of a ring.
  smile.strokeArc({20, 20}, 12, 0, 180, 3, kRed);
  expectPainted(smile, {{20, 32, true}, {20, 8, false}, {20, 20, false}});
}

TEST(CanvasTest, EdgesAreSoftAndPaintBlendsOverWhatIsThere) {
  Canvas canvas(20, 20, {0, 0, 1, 1});
  canvas.fillCircle({10, 10}, 5.5f, kRed);
  // The pixel the rim crosses is partly covered.
  Color rim = canvas.image().pixel(15, 10);
  EXPECT_GT(rim.r, 0.2f);
  EXPECT_LT(rim.r, 0.8f);

  canvas.fillRect({0, 0, 4, 4}, {1, 0, 0, 0.5f});
  EXPECT_TRUE(colorNear(canvas.image().pixel(1, 1), {0.5f, 0, 0.5f, 1}));

  Canvas clear(4, 4);
  clear.fillRect({0, 0, 4, 4}, {0, 1, 0, 0.5f});
  EXPECT_TRUE(colorNear(clear.image().pixel(2, 2), {0, 1, 0, 0.5f}));
  clear.fill(kClear);
  EXPECT_TRUE(colorNear(clear.image().pixel(2, 2), kClear));

  // A picture laid over blends the same way, and a larger one is cut at the edge.
  Image halfRed(30, 30, {1, 0, 0, 0.5f});
  canvas.drawImage(halfRed);
  EXPECT_TRUE(colorNear(canvas.image().pixel(18, 18), {0.5f, 0, 0.5f, 1}));
}

// A polygon's soft edge, pixel for pixel, is the one its plain definition gives: each pixel as
// covered as its centre lies less than half a pixel outside the shape (even-odd inside test,
// distance to the nearest edge). The fill takes short cuts; this pins them to the definition.
TEST(CanvasTest, APolygonsEdgeIsExactlyTheDistanceToItsNearestSide) {
  // Concave, with a notch, sloped and level sides, and corners off the pixel grid.
  const std::array<Vector2, 7> corners = {Vector2{3.2f, 4.1f}, {30.7f, 2.9f},  {36.4f, 20.3f},
                                          {21.5f, 12.6f},      {19.9f, 35.2f}, {8.3f, 30.8f},
                                          {12.25f, 18.0f}};
  Canvas canvas(40, 40);
  canvas.fillPolygon(corners, kRed);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float nearest = std::numeric_limits<float>::max();
      bool inside = false;
      for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        Vector2 a = corners[i];
        Vector2 b = corners[j];
        Vector2 ab = b - a;
        float t = std::clamp(Vector2::dot(p - a, ab) / ab.sqrLength(), 0.0f, 1.0f);
        nearest = std::min(nearest, (p - (a + ab * t)).length());
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
          inside = !inside;
        }
      }
      float coverage = std::clamp(0.5f - (inside ? -nearest : nearest), 0.0f, 1.0f);
      ASSERT_EQ(channelToByte(canvas.image().pixel(x, y).a), channelToByte(coverage))
          << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace platform
