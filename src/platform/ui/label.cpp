/*
 * Measures and draws text. Measuring and drawing both build a TextLayout through layoutOf, so they
 * share the same rounding and wrapping rules, measuring at one pixel per canvas unit and drawing
 * at the painter's resolution. Drawing turns the layout into a sprite, keeps that sprite until the
 * layout changes, and then aligns, snaps and tints it on each call.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/painter.h"
#include "platform/ui/sdl/text_rasterizer.h"

namespace platform::ui {
namespace {

LineAlign lineAlignOf(TextAlign alignment) {
  switch (alignment) {
    case TextAlign::TopLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::BottomLeft:
      return LineAlign::Left;
    case TextAlign::TopRight:
    case TextAlign::MiddleRight:
    case TextAlign::BottomRight:
      return LineAlign::Right;
    default:
      return LineAlign::Centre;
  }
}

// 0 for the bottom, 0.5 for the middle, 1 for the top.
float verticalShare(TextAlign alignment) {
  switch (alignment) {
    case TextAlign::TopLeft:
    case TextAlign::TopCenter:
    case TextAlign::TopRight:
      return 1;
    case TextAlign::BottomLeft:
    case TextAlign::BottomCenter:
    case TextAlign::BottomRight:
      return 0;
    default:
      return 0.5f;
  }
}

float horizontalShare(LineAlign align) {
  return align == LineAlign::Left ? 0 : (align == LineAlign::Right ? 1 : 0.5f);
}

// The layout in target pixels of text `size` canvas units high, wrapped to `wrapWidth` units.
TextLayout layoutOf(const std::string& text, const std::filesystem::path& fontFile, float size,
                    float pixelsPerUnit, float wrapWidth, TextAlign alignment) {
  TextLayout layout;
  layout.text = text;
  layout.fontFile = fontFile;
  // Rounds to whole pixels but never below 1: size 44 at 1.5 pixels per unit gives 66, while 0.2
  // at 1 would round to 0 and becomes 1.
  layout.pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
  // Zero stands for no wrapping, so a very narrow positive width is held at 1 pixel instead of
  // rounding down to 0 and turning wrapping off.
  layout.wrapWidth =
      wrapWidth > 0 ? std::max(1, static_cast<int>(std::floor(wrapWidth * pixelsPerUnit))) : 0;
  layout.align = lineAlignOf(alignment);
  return layout;
}

}  // namespace

const std::filesystem::path& Label::fontFile() const {
  // The file is looked up only when the font differs from the last one looked up. A failed lookup
  // is kept as an empty path, so it is not repeated, or logged again, at every draw.
  if (fontLookedUp_ != font_) {
    fontLookedUp_ = font_;
    fontFile_ = font_.file().value_or(std::filesystem::path{});
  }
  return fontFile_;
}

TextLayout Label::layoutFor(float pixelsPerUnit, float wrapWidth) const {
  return layoutOf(text_, fontFile(), fontSize_, pixelsPerUnit, wrapWidth, alignment_);
}

Vector2 Label::preferredSize(float wrapWidth) const {
  // At one pixel per unit the measured pixels can be read directly as canvas units.
  return measureText(layoutFor(1, wrapWidth));
}

Vector2 textSize(const std::string& text, const Font& font, float size, float wrapWidth) {
  return measureText(layoutOf(text, font.file().value_or(std::filesystem::path{}), size, 1,
                              wrapWidth, TextAlign::MiddleCenter));
}

void Label::draw(Painter& painter, const DrawArea& area) {
  Color tint = tintFor(area.alpha);
  if (text_.empty() || tint.a <= 0) {
    return;
  }
  float pixelsPerUnit = painter.pixelsPerUnit();
  // The area's width already includes the scale, so it is divided out: 300 wide at scale 1.5 wraps
  // at 200 units. Scaling a label thus enlarges its lines without breaking them anew. A zero scale
  // gives 0 and avoids the division.
  float ownWidth = area.scale.x != 0 ? area.rect.width / area.scale.x : 0;
  TextLayout layout = layoutFor(pixelsPerUnit, wrap_ ? ownWidth : 0);
  // Colour, shadow and scale are not part of the layout, so animating them reuses the sprite.
  if (rasterized_ != layout) {
    platform::Image picture = rasterizeText(layout);
    sprite_ = picture.empty()
                  ? nullptr
                  : Sprite::fromImage(std::move(picture), Sprite::kDefaultPixelsPerUnit, {0, 0});
    // Recorded even when the picture was empty, so a layout that yields nothing is not rasterized
    // again on the next draw. The move comes after the last use of layout.
    rasterized_ = std::move(layout);
  }
  if (!sprite_) {
    return;
  }
  // Converts the sprite's pixels back to canvas units, then applies the scale left out of
  // rasterizing.
  Vector2 size{static_cast<float>(sprite_->width()) / pixelsPerUnit * area.scale.x,
               static_cast<float>(sprite_->height()) / pixelsPerUnit * area.scale.y};
  // The share divides the free space: text 80 wide in an area of 200 starts 60 in when centred and
  // 120 in when aligned right. Text wider than its area makes the space negative, so centred text
  // sticks out equally on both sides.
  float x = area.rect.x + (area.rect.width - size.x) * horizontalShare(rasterized_->align);
  float y = area.rect.y + (area.rect.height - size.y) * verticalShare(alignment_);
  // Whole pixels at the corner keep the glyphs as sharp as they were rasterized.
  x = painter.snapX(x);
  y = painter.snapY(y);
  // Drawn before the text so that it lies underneath, from the same sprite. Its alpha is
  // multiplied by the text's, so both fade together.
  if (shadowColor_.a > 0) {
    Color shadow = shadowColor_;
    shadow.a *= tint.a;
    painter.drawSprite(
        sprite_,
        {x + shadowOffset_.x * area.scale.x, y + shadowOffset_.y * area.scale.y, size.x, size.y},
        shadow);
  }
  painter.drawSprite(sprite_, {x, y, size.x, size.y}, tint);
}

}  // namespace platform::ui
