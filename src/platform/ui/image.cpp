/*
 * Draws an image as nine slices, a sprite or a plain rectangle, in that order of preference. The
 * two setters clear each other's picture, so at most one is held. Drawing first works out the tint
 * and the area the picture covers, then clips to the filled share if the image is only partly
 * filled.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/painter.h"

namespace platform::ui {

void Image::setSprite(std::shared_ptr<const Sprite> sprite) {
  sprite_ = std::move(sprite);
  slices_.reset();
}

void Image::setSlices(std::shared_ptr<const NineSlice> slices, float borderScale) {
  slices_ = std::move(slices);
  borderScale_ = borderScale;
  sprite_.reset();
}

void Image::setFillAmount(float amount) {
  fillAmount_ = clamp01(amount);
}

void Image::setNativeSize() {
  if (!sprite_) {
    return;
  }
  if (RectTransform* rect = rectTransform()) {
    rect->setSize({static_cast<float>(sprite_->width()), static_cast<float>(sprite_->height())});
  }
}

Rect Image::pictureArea(Rect rect) const {
  // The height checks also guard the divisions below; slices and plain colour always use the full
  // rectangle.
  if (!preserveAspect_ || !sprite_ || sprite_->height() <= 0 || rect.height <= 0) {
    return rect;
  }
  float aspect = static_cast<float>(sprite_->width()) / static_cast<float>(sprite_->height());
  // A rectangle wider than the picture limits it by height: a 200 x 100 sprite in 300 x 100 stays
  // 200 wide with 50 free on each side. Otherwise the width is the limit.
  if (rect.width / rect.height > aspect) {
    float width = rect.height * aspect;
    return {rect.x + (rect.width - width) / 2, rect.y, width, rect.height};
  }
  float height = rect.width / aspect;
  return {rect.x, rect.y + (rect.height - height) / 2, rect.width, height};
}

void Image::draw(Painter& painter, const DrawArea& area) {
  Color tint = tintFor(area.alpha);
  if (tint.a <= 0 || fillAmount_ <= 0) {
    return;
  }
  Rect rect = pictureArea(area.rect);
  bool partial = fillAmount_ < 1;
  // Clipping cuts the picture off, whereas drawing into a smaller rectangle would squash it. The
  // share is taken of the fitted area, not of the whole rectangle.
  if (partial) {
    Rect shown = rect;
    if (fillMethod_ == FillMethod::Horizontal) {
      shown.width *= fillAmount_;
    } else {
      shown.height *= fillAmount_;
    }
    painter.pushClip(shown);
  }
  if (slices_) {
    // One scale for both directions, the smaller, keeps borders in proportion when the space is
    // stretched unevenly.
    painter.drawSliced(*slices_, rect, borderScale_ * std::min(area.scale.x, area.scale.y), tint);
  } else if (sprite_) {
    painter.drawSprite(sprite_, rect, tint);
  } else {
    painter.fillRect(rect, tint);
  }
  // The clip must be popped exactly when it was pushed, so no path may return in between.
  if (partial) {
    painter.popClip();
  }
}

}  // namespace platform::ui
