#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// A cable strung between two copper clamps, crackling with yellow-white bolts in a blue glow.
// The two looks move the bolts and sparks, so the blinking wire seems to buzz.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr Color kGlow = Color::fromBytes(70, 160, 255, 46);
constexpr Color kCable = Color::fromBytes(52, 50, 72);
constexpr Color kBoltEdge = Color::fromBytes(36, 110, 246);
constexpr Color kBoltCore = Color::fromBytes(255, 236, 110);
constexpr Color kSpark = Color::fromBytes(255, 236, 96);
constexpr Color kSparkCentre{1, 1, 1, 1};
constexpr Color kClamp = Color::fromBytes(214, 128, 70);
constexpr Color kClampLight = Color::fromBytes(246, 180, 120);
constexpr Color kClampOutline = Color::fromBytes(96, 48, 28);
constexpr int kGlowLayers = 6;
// A bolt turns about every this many pixels, at most.
constexpr float kZigPixels = 14;

struct WireFrame {
  float w;
  float h;
  float clamp;  // width of the clamp at each end

  float left() const { return clamp * 0.6f; }
  float right() const { return w - clamp * 0.6f; }
  float middle() const { return h / 2; }
};

// Layers of faint blue, thickest first, so the glow is strongest along the cable.
void drawGlow(Canvas& canvas, const WireFrame& f) {
  for (int i = 0; i < kGlowLayers; ++i) {
    float thickness = f.h * (0.95f - 0.12f * static_cast<float>(i));
    float end = thickness / 2;
    canvas.drawLine({end, f.middle()}, {f.w - end, f.middle()}, thickness, kGlow);
  }
}

// A zigzag from clamp to clamp: its corners alternate sides of the cable, `phase` (0 or 1)
// choosing the side it starts on, with a repeatable jitter.
std::vector<Vector2> bolt(const WireFrame& f, float reach, int phase, uint32_t seed) {
  float span = f.right() - f.left();
  int turns = std::max(2, static_cast<int>(std::lround(span / std::min(kZigPixels, f.h * 1.2f))));
  float step = span / static_cast<float>(turns);
  Scatter scatter(seed);
  std::vector<Vector2> corners{{f.left(), f.middle()}};
  for (int i = 1; i < turns; ++i) {
    float side = (i + phase) % 2 == 0 ? 1.0f : -1.0f;
    float x = f.left() + step * (static_cast<float>(i) + scatter.between(-0.3f, 0.3f));
    corners.push_back({x, f.middle() + side * reach * scatter.between(0.45f, 1)});
  }
  corners.push_back({f.right(), f.middle()});
  return corners;
}

void drawPolyline(Canvas& canvas, const std::vector<Vector2>& points, float thickness,
                  Color colour) {
  for (size_t i = 1; i < points.size(); ++i) {
    canvas.drawLine(points[i - 1], points[i], thickness, colour);
  }
}

void drawBolt(Canvas& canvas, const std::vector<Vector2>& points, float thickness) {
  drawPolyline(canvas, points, thickness, kBoltEdge);
  drawPolyline(canvas, points, std::max(1.0f, thickness * 0.5f), kBoltCore);
}

// Four-rayed sparks jumping off the cable.
void drawSparks(Canvas& canvas, const WireFrame& f, uint32_t seed) {
  Scatter scatter(seed);
  float size = f.h * 0.3f;
  float thickness = std::max(1.0f, f.h * 0.07f);
  float spacing = std::max(f.h * 2.5f, 24.0f);
  for (float x = f.left() + spacing * scatter.between(0.2f, 0.8f); x < f.right() - size;
       x += spacing * scatter.between(0.7f, 1.3f)) {
    Vector2 at{x, f.middle() + f.h * scatter.between(-0.2f, 0.2f)};
    float ray = size * scatter.between(0.6f, 1);
    canvas.drawLine(at - Vector2{ray, 0}, at + Vector2{ray, 0}, thickness, kSpark);
    canvas.drawLine(at - Vector2{0, ray}, at + Vector2{0, ray}, thickness, kSpark);
    float diagonal = ray * 0.5f;
    canvas.drawLine(at - Vector2{diagonal, diagonal}, at + Vector2{diagonal, diagonal},
                    thickness * 0.7f, kSpark);
    canvas.drawLine(at - Vector2{diagonal, -diagonal}, at + Vector2{diagonal, -diagonal},
                    thickness * 0.7f, kSpark);
    canvas.fillCircle(at, thickness, kSparkCentre);
  }
}

// The copper clamps holding the cable; their corners stay clear of the picture's corners.
void drawClamps(Canvas& canvas, const WireFrame& f) {
  float height = f.h * 0.7f;
  float outline = std::max(1.0f, f.h * 0.08f);
  for (float x : {0.0f, f.w - f.clamp}) {
    Rect clamp{x, f.middle() - height / 2, f.clamp, height};
    canvas.fillRoundedRect(clamp, std::min(clamp.width, clamp.height) * 0.35f, kClampOutline);
    Rect face{clamp.x + outline, clamp.y + outline, clamp.width - 2 * outline,
              clamp.height - 2 * outline};
    canvas.fillRoundedRect(face, std::min(face.width, face.height) * 0.3f, kClamp);
    canvas.fillRect({face.x + outline, face.y + outline * 0.6f, face.width - 2 * outline, outline},
                    kClampLight);
  }
}

}  // namespace

std::shared_ptr<const platform::Sprite> wire(Vector2 size, int look) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  WireFrame frame{w, h, std::min(h * 0.7f, w * 0.08f)};
  int phase = look & 1;
  uint32_t seed = static_cast<uint32_t>(width) * 2654435761u + static_cast<uint32_t>(height) * 97u +
                  static_cast<uint32_t>(phase) * 7919u;
  drawGlow(canvas, frame);
  canvas.drawLine({frame.left(), frame.middle()}, {frame.right(), frame.middle()},
                  std::max(1.5f, h * 0.12f), kCable);
  drawBolt(canvas, bolt(frame, h * 0.34f, phase, seed), std::max(2.0f, h * 0.2f));
  drawBolt(canvas, bolt(frame, h * 0.18f, 1 - phase, seed + 1), std::max(1.5f, h * 0.12f));
  drawSparks(canvas, frame, seed + 2);
  drawClamps(canvas, frame);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace scenes::art
