#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/draw_context.h"
#include "platform/render/sprite.h"

namespace platform::ui {

class NineSlice;

// How UI graphics draw: rectangles in canvas units (reference pixels, bottom-left origin) onto
// the overlay's draw context. Edges are put on whole target pixels, so pieces of one picture
// meet without seams and text stays sharp.
class Painter {
 public:
  explicit Painter(DrawContext& context) : context_(context) {}

  // Target pixels per canvas unit: text is rasterized at this scale.
  float pixelsPerUnit() const { return context_.view().pixelsPerUnit; }

  // Stretches the whole sprite over `area`.
  void drawSprite(const std::shared_ptr<const Sprite>& sprite, Rect area, Color tint);
  // Stretches the slices over `area`; a border pixel of the picture covers `borderScale` units
  // (less when the area is too small for both borders).
  void drawSliced(const NineSlice& slices, Rect area, float borderScale, Color tint);
  void fillRect(Rect area, Color color);

  void pushClip(Rect area) { context_.pushClip(area); }
  void popClip() { context_.popClip(); }

  // A canvas coordinate moved onto the nearest edge between target pixels.
  float snapX(float x) const;
  float snapY(float y) const;

 private:
  void drawPiece(const std::shared_ptr<const Sprite>& sprite, float left, float bottom, float right,
                 float top, Color tint);

  DrawContext& context_;
};

}  // namespace platform::ui
