/*
 * Turns rectangles in canvas units into sprite and fill calls on the draw context, after moving
 * their edges onto whole target pixels. Both whole sprites and nine-slice pieces end in drawPiece,
 * which expects edges that are already snapped. Rounding edges rather than sizes is what lets
 * neighbouring rectangles share a border exactly.
 */
#include "platform/ui/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/nine_slice.h"

namespace platform::ui {

// The rounding includes the view's origin, since that need not be a whole pixel. With origin 10,
// 1.5 pixels per unit and x = 5, the edge at 17.5 rounds to 18 and comes back as 5.33.
float Painter::snapX(float x) const {
  const View& view = context_.view();
  return (std::round(view.origin.x + x * view.pixelsPerUnit) - view.origin.x) / view.pixelsPerUnit;
}

// Target y runs downwards from the origin while canvas y runs up, hence the subtraction on the way
// in and again on the way back.
float Painter::snapY(float y) const {
  const View& view = context_.view();
  return (view.origin.y - std::round(view.origin.y - y * view.pixelsPerUnit)) / view.pixelsPerUnit;
}

// The sprite is placed by its pivot, so the position is moved by the pivot's share of the size to
// make it cover exactly these edges. Null sprites and areas without width or height draw nothing.
void Painter::drawPiece(const std::shared_ptr<const Sprite>& sprite, float left, float bottom,
                        float right, float top, Color tint) {
  if (!sprite || right <= left || top <= bottom) {
    return;
  }
  Vector2 size{right - left, top - bottom};
  Vector2 pivot = sprite->pivot();
  context_.drawSprite(sprite, {.position = {left + pivot.x * size.x, bottom + pivot.y * size.y},
                               .size = size,
                               .tint = tint,
                               .wholePixels = true});
}

void Painter::drawSprite(const std::shared_ptr<const Sprite>& sprite, Rect area, Color tint) {
  drawPiece(sprite, snapX(area.x), snapY(area.y), snapX(area.x + area.width),
            snapY(area.y + area.height), tint);
}

void Painter::fillRect(Rect area, Color color) {
  float left = snapX(area.x);
  float bottom = snapY(area.y);
  context_.fillRect(
      {left, bottom, snapX(area.x + area.width) - left, snapY(area.y + area.height) - bottom},
      color);
}

void Painter::drawSliced(const NineSlice& slices, Rect area, float borderScale, Color tint) {
  const Insets& b = slices.borders();
  float scale = borderScale;
  // One scale serves both axes, so corners keep their proportions when the area is small. Borders
  // of 20 and 20 in an area 30 wide limit the scale to 0.75, giving 15 units each and no centre.
  // The test for 0 avoids a division by zero.
  if (b.left + b.right > 0) {
    scale = std::min(scale, area.width / (b.left + b.right));
  }
  if (b.bottom + b.top > 0) {
    scale = std::min(scale, area.height / (b.bottom + b.top));
  }
  scale = std::max(scale, 0.0f);
  // Neighbouring pieces read the same snapped entry for their common edge, so no gap or overlap
  // can come from rounding.
  const std::array<float, 4> xs = {snapX(area.x), snapX(area.x + b.left * scale),
                                   snapX(area.x + area.width - b.right * scale),
                                   snapX(area.x + area.width)};
  const std::array<float, 4> ys = {snapY(area.y), snapY(area.y + b.bottom * scale),
                                   snapY(area.y + area.height - b.top * scale),
                                   snapY(area.y + area.height)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      auto c = static_cast<size_t>(column);
      auto r = static_cast<size_t>(row);
      drawPiece(slices.piece(column, row), xs[c], ys[r], xs[c + 1], ys[r + 1], tint);
    }
  }
}

}  // namespace platform::ui
