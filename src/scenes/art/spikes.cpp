/*
 * Sizes a block in pixels, sets aside a margin for spikes on all four sides and fills the rest
 * with a riveted core. The spikes function works out spike length, outline and core once and hands
 * them to the drawing helpers, so the parts fit together. Small blocks scale these measures down,
 * so the spikes never take more than half the width or height.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"
#include "scenes/art/steel_spikes.h"

// A red block with steel spikes on every side, so it reads as deadly however it is turned.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr float kSpikePixels = 18;
constexpr float kOutlinePixels = 2;

// One spike standing on the edge from `a` to `b`, its tip `length` outwards.
void drawSpike(Canvas& canvas, Vector2 a, Vector2 b, Vector2 outwards, float length,
               float outline) {
  Vector2 middle = (a + b) / 2;
  // The tip stops short by the outline's width to leave room for it: length 18 and outline 2 put
  // it 16 out.
  Vector2 tip = middle + outwards * (length - outline);
  drawSteelSpike(canvas, {a, tip, b}, outline);
}

// A row of spikes along the core's edge from `from` to `to`.
void drawSpikeRow(Canvas& canvas, Vector2 from, Vector2 to, Vector2 outwards, float length,
                  float outline) {
  float span = Vector2::distance(from, to);
  // Picks the whole number of spikes whose width comes closest to 1.15 times their length, and at
  // least one, so the division below is never by zero. A span of 100 with length 18 gives 4.83,
  // rounded to 5 spikes of 20 pixels.
  int count = std::max(1, static_cast<int>(std::lround(span / (length * 1.15f))));
  Vector2 step = (to - from) / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    Vector2 a = from + step * static_cast<float>(i);
    drawSpike(canvas, a, a + step, outwards, length, outline);
  }
}

void drawCore(Canvas& canvas, Rect core, float outline) {
  float corner = std::min(core.width, core.height) * 0.15f;
  canvas.fillRoundedRect(core, corner, kSpikedCoreOutline);
  Rect face{core.x + outline, core.y + outline, core.width - 2 * outline,
            core.height - 2 * outline};
  // Taking the outline off the corner radius keeps the border even around the bends; the floor of
  // 0 matters when the corner is smaller than the outline.
  canvas.fillRoundedRect(face, std::max(0.0f, corner - outline), kSpikedCore);
  float band = std::min(face.height * 0.18f, 4.0f);
  canvas.fillRoundedRect({face.x + band, face.y + band * 0.8f, face.width - 2 * band, band},
                         band / 2, kSpikedCoreLight);
  float rivet = std::min(face.width, face.height) * 0.08f;
  // Rivets under 1.5 pixels in radius are left out, which happens when the face's shorter side is
  // below 18.75 pixels.
  if (rivet < 1.5f) {
    return;
  }
  float in = rivet * 2.2f;
  for (Vector2 at :
       {Vector2{face.x + in, face.y + in}, Vector2{face.x + face.width - in, face.y + in},
        Vector2{face.x + in, face.y + face.height - in},
        Vector2{face.x + face.width - in, face.y + face.height - in}}) {
    drawRivet(canvas, at, rivet);
  }
}

}  // namespace

std::shared_ptr<const platform::Sprite> spikes(Vector2 size) {
  int width = pixelsFor(size.x);
  int height = pixelsFor(size.y);
  Canvas canvas(width, height);
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  // The full 18 pixels need a shorter side of at least 72. A side of 20 gives length 5, outline 1
  // and a core 10 across.
  float length = std::min(kSpikePixels, std::min(w, h) * 0.25f);
  float outline = std::min(kOutlinePixels, length * 0.2f);
  Rect core{length, length, w - 2 * length, h - 2 * length};
  Vector2 topLeft{core.x, core.y};
  Vector2 topRight{core.x + core.width, core.y};
  Vector2 bottomLeft{core.x, core.y + core.height};
  Vector2 bottomRight{core.x + core.width, core.y + core.height};
  // The rows go round the core, each with the direction that points away from it; y runs down, so
  // up is -1.
  drawSpikeRow(canvas, topLeft, topRight, {0, -1}, length, outline);
  drawSpikeRow(canvas, topRight, bottomRight, {1, 0}, length, outline);
  drawSpikeRow(canvas, bottomRight, bottomLeft, {0, 1}, length, outline);
  drawSpikeRow(canvas, bottomLeft, topLeft, {-1, 0}, length, outline);
  // Painted last, so that the core's border lies over the feet of the spikes.
  drawCore(canvas, core, outline);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace scenes::art
