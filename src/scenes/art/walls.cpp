#include <algorithm>
#include <array>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// Walls, platforms and ramps share one soft cocoa clay, lit from above.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr Color kClay = Color::fromBytes(132, 104, 88);
constexpr Color kClayOutline = Color::fromBytes(74, 54, 46);
constexpr Color kClayLip = shade(kClay, 0.82f);
constexpr Color kClayLight = Color::fromBytes(176, 148, 128);
constexpr Color kClayTop = mix(kClay, kClayLight, 0.22f);
constexpr float kOutlinePixels = 3.5f;
constexpr float kCornerPixels = 10;
constexpr float kLipPixels = 6;
constexpr float kHighlightPixels = 3;
// The lit upper part of a wall's face, as a share of its height.
constexpr float kTopShare = 0.4f;

struct ClayMetrics {
  float outline;
  float corner;
  float lip;
  float highlight;
};

// Shrinks the details of thin pieces so that they never eat the whole piece.
ClayMetrics metricsFor(float thinnest) {
  return {std::min(kOutlinePixels, thinnest * 0.2f), std::min(kCornerPixels, thinnest / 2),
          std::min(kLipPixels, thinnest * 0.2f), std::min(kHighlightPixels, thinnest * 0.12f)};
}

Rect inset(Rect r, float by) {
  return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by};
}

}  // namespace

std::shared_ptr<const platform::Sprite> wall(Vector2 size) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
  ClayMetrics m = metricsFor(std::min(whole.width, whole.height));
  canvas.fillRoundedRect(whole, m.corner, kClayOutline);
  Rect face = inset(whole, m.outline);
  float corner = std::max(0.0f, m.corner - m.outline);
  canvas.fillRoundedRect(face, corner, kClayLip);
  canvas.fillRoundedRect({face.x, face.y, face.width, face.height - m.lip}, corner, kClay);
  canvas.fillRoundedRect({face.x, face.y, face.width, (face.height - m.lip) * kTopShare}, corner,
                         kClayTop);
  float gap = m.highlight + corner * 0.6f;
  canvas.fillRoundedRect({face.x + gap, face.y + m.highlight, face.width - 2 * gap, m.highlight},
                         m.highlight / 2, kClayLight);
  return platform::Sprite::fromImage(canvas.image());
}

std::shared_ptr<const platform::Sprite> ramp(Vector2 size) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  ClayMetrics m = metricsFor(std::min(w, h));
  // Bottom left, bottom right, top right: the slope climbs to the right.
  const std::array<Vector2, 3> whole = {Vector2{0, h}, Vector2{w, h}, Vector2{w, 0}};
  float rounding = std::max(1.0f, m.corner * 0.4f);
  fillRoundedConvex(canvas, whole, rounding, kClayOutline);
  std::vector<Vector2> face = insetConvex(whole, m.outline);
  fillRoundedConvex(canvas, face, rounding * 0.5f, kClayLip);
  // The face above the lip is the same triangle, cut off a little higher.
  float top = face[2].y;
  float bottom = face[0].y - m.lip;
  float slopeX = face[0].x + (face[2].x - face[0].x) * (face[0].y - bottom) / (face[0].y - top);
  const std::array<Vector2, 3> upper = {Vector2{slopeX, bottom}, Vector2{face[1].x, bottom},
                                        face[2]};
  fillRoundedConvex(canvas, upper, rounding * 0.5f, kClay);
  // Light catches the slope.
  std::vector<Vector2> shine = insetConvex(upper, m.highlight * 1.5f);
  Vector2 along = (shine[2] - shine[0]).normalized() * std::min(w, h) * 0.12f;
  canvas.drawLine(shine[0] + along * 1.5f, shine[2] - along, m.highlight, kClayLight);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace scenes::art
