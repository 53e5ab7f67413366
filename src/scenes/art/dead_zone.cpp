/*
 * Stacks three copies of one wavy shape, each starting lower than the last, to give an outline, a
 * bright surface strip and the jam body. Two translucent bands then darken the bottom, and bubbles
 * are scattered over the result. Widths are in pixels but capped by the height, so shallow pools
 * keep all their layers.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// A pool of hot, bubbling berry jam: red reads as danger and stands apart from the cat's orange.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Vector2;

namespace {

constexpr Color kJam = Color::fromBytes(222, 52, 88);
constexpr Color kJamDeep = Color::fromBytes(170, 30, 72);
constexpr Color kJamSurface = Color::fromBytes(255, 118, 140);
constexpr Color kJamOutline = Color::fromBytes(112, 22, 52);
constexpr Color kBubble = Color::fromBytes(255, 170, 186, 200);
constexpr Color kShine{1, 1, 1, 0.75f};
constexpr float kWaveLength = 36;
constexpr float kWaveDepth = 5;
constexpr float kOutlinePixels = 3;
constexpr float kSurfacePixels = 6;
constexpr float kSampleStep = 2;

// The pool's outline with its top `down` pixels below the wavy surface and its other sides
// `in` pixels inside the picture.
std::vector<Vector2> pool(float w, float h, float depth, float down, float in) {
  // A whole number of waves makes the surface meet both sides at the same height. A width of 200
  // gives 6 waves of about 33 pixels.
  int waves = std::max(1, static_cast<int>(std::lround(w / kWaveLength)));
  float wave = w / static_cast<float>(waves);
  std::vector<Vector2> outline;
  for (float x = in; x < w - in; x += kSampleStep) {
    // The phase depends on x alone, not on `in`, so the crests of all three layers line up.
    float y = depth * 0.5f * (1 - std::cos(2 * platform::kPi * x / wave));
    outline.push_back({x, y + down});
  }
  // The loop stops short of the right side, so its exact corner is added here.
  float lastY = depth * 0.5f * (1 - std::cos(2 * platform::kPi * (w - in) / wave));
  outline.push_back({w - in, lastY + down});
  outline.push_back({w - in, h - in});
  outline.push_back({in, h - in});
  return outline;
}

void drawBubbles(Canvas& canvas, float w, float h, float top, uint32_t seed) {
  Scatter scatter(seed);
  constexpr float kSpacing = 30;
  for (float x = kSpacing * 0.6f; x < w - 6; x += kSpacing) {
    // The lowest draw is 2, so only the cap from the pool's depth can bring the radius under 1 and
    // drop the bubble.
    float radius = std::min(scatter.between(2, 5), (h - top) * 0.22f);
    float y = top + scatter.between(radius + 2, std::max(radius + 2, h - top - radius - 4));
    Vector2 at{x + scatter.between(-8, 8), y};
    // Checked after all the draws, so a skipped bubble still uses its numbers and the later ones
    // don't shift.
    if (radius < 1 || at.x < radius + 4 || at.x > w - radius - 4) {
      continue;
    }
    canvas.strokeCircle(at, radius, std::max(1.0f, radius * 0.35f), kBubble);
    canvas.fillCircle(at - Vector2{radius * 0.35f, radius * 0.35f}, radius * 0.3f, kShine);
  }
}

}  // namespace

std::shared_ptr<const platform::Sprite> deadZone(Vector2 size) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  float depth = std::min(kWaveDepth, h * 0.2f);
  float outline = std::min(kOutlinePixels, h * 0.15f);
  float surface = std::min(kSurfacePixels, h * 0.2f);
  canvas.fillPolygon(pool(w, h, depth, 0, 0), kJamOutline);
  canvas.fillPolygon(pool(w, h, depth, outline, outline), kJamSurface);
  canvas.fillPolygon(pool(w, h, depth, outline + surface, outline), kJam);
  // Deeper down the jam gets darker.
  float deep = std::max(outline, h * 0.3f);
  canvas.fillRect({outline, h - deep, w - 2 * outline, deep - outline}, withAlpha(kJamDeep, 0.5f));
  // Overlaps the lower half of the first band, so the bottom is 75% deep colour and the part above
  // 50%. The outline is at most 15% of the height, so this band's height can't go negative.
  canvas.fillRect({outline, h - deep * 0.5f, w - 2 * outline, deep * 0.5f - outline},
                  withAlpha(kJamDeep, 0.5f));
  // The seed comes from the size alone, so equal pools get identical bubbles.
  drawBubbles(canvas, w, h, outline + surface + depth, static_cast<uint32_t>(width * 31 + height));
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace scenes::art
