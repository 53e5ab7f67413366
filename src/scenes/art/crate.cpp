/*
 * Builds the crate from back to front: a dark rounded square, the planks, the diagonal brace, then
 * the frame. The order matters because the brace runs into the corners of the plank area and its
 * ends are hidden only by the boards painted afterwards. All parts share one set of side
 * fractions, and the frame's board width also fixes the plank area.
 */
#include <algorithm>

#include "scenes/art/brush.h"
#include "scenes/art/game_art.h"

// A pine crate: a frame of boards around planks, braced across, nailed at the corners.
namespace scenes::art {

using platform::Canvas;
using platform::Color;
using platform::Rect;
using platform::Vector2;

namespace {

constexpr Color kPlank = Color::fromBytes(232, 178, 112);
constexpr Color kFrame = Color::fromBytes(204, 142, 78);
constexpr Color kFrameLight = Color::fromBytes(236, 184, 120);
constexpr Color kWoodOutline = Color::fromBytes(110, 66, 38);
constexpr Color kSeam = withAlpha(kWoodOutline, 0.55f);
constexpr Color kNail = Color::fromBytes(96, 84, 80);
constexpr int kPlanks = 3;

void drawPlanks(Canvas& canvas, Units u, Rect inner) {
  canvas.fillRect(inner, kPlank);
  float plank = inner.height / kPlanks;
  // Starts at 1 because only the joints between planks need a seam: three planks give two lines.
  for (int i = 1; i < kPlanks; ++i) {
    float y = inner.y + plank * static_cast<float>(i);
    canvas.drawLine({inner.x, y}, {inner.x + inner.width, y}, u(0.02f), kSeam);
  }
}

void drawBrace(Canvas& canvas, Units u, Rect inner) {
  Vector2 from{inner.x, inner.y + inner.height};
  Vector2 to{inner.x + inner.width, inner.y};
  canvas.drawLine(from, to, u(0.2f), kWoodOutline);
  // Being 0.05 narrower than the dark line beneath, it leaves 0.025 of outline showing along each
  // side.
  canvas.drawLine(from, to, u(0.2f) - u(0.05f), kFrame);
  // Both ends move 0.01 up and left, towards the light, and are also drawn in by 0.02 on each axis
  // so the highlight stops short of the corners.
  canvas.drawLine(from + Vector2{u(0.01f), -u(0.03f)}, to + Vector2{-u(0.03f), u(0.01f)}, u(0.025f),
                  kFrameLight);
}

// The four boards of the frame, each with a darker inner edge and a lit top.
void drawFrame(Canvas& canvas, Units u, Rect outer, float board) {
  float edge = u(0.025f);
  const Rect boards[] = {{outer.x, outer.y, outer.width, board},
                         {outer.x, outer.y + outer.height - board, outer.width, board},
                         {outer.x, outer.y, board, outer.height},
                         {outer.x + outer.width - board, outer.y, board, outer.height}};
  // All the dark edges go down before any board. In a single pass, a later board's edge would cut
  // across boards already painted, since they overlap at the corners.
  for (const Rect& b : boards) {
    canvas.fillRect({b.x - edge, b.y - edge, b.width + 2 * edge, b.height + 2 * edge}, kSeam);
  }
  for (const Rect& b : boards) {
    canvas.fillRect(b, kFrame);
  }
  canvas.fillRect({outer.x + board, outer.y + u(0.025f), outer.width - 2 * board, u(0.03f)},
                  kFrameLight);
  for (float x : {outer.x + board / 2, outer.x + outer.width - board / 2}) {
    for (float y : {outer.y + board / 2, outer.y + outer.height - board / 2}) {
      canvas.fillCircle({x, y}, u(0.025f), kNail);
    }
  }
}

}  // namespace

std::shared_ptr<const platform::Sprite> crate(float side) {
  int pixels = pixelsFor(side);
  Canvas canvas(pixels, pixels);
  Units u{static_cast<float>(pixels)};
  float outline = std::max(1.0f, u(0.035f));
  Rect whole{0, 0, u(1), u(1)};
  canvas.fillRoundedRect(whole, u(0.06f), kWoodOutline);
  Rect outer{outline, outline, u(1) - 2 * outline, u(1) - 2 * outline};
  float board = u(0.15f);
  // With the outline at 0.035 and boards of 0.15, this runs from 0.185 to 0.815 of the side, so
  // each plank is 0.21 high.
  Rect inner{outer.x + board, outer.y + board, outer.width - 2 * board, outer.height - 2 * board};
  drawPlanks(canvas, u, inner);
  drawBrace(canvas, u, inner);
  drawFrame(canvas, u, outer, board);
  return platform::Sprite::fromImage(canvas.image());
}

}  // namespace scenes::art
