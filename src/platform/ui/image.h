#pragma once

#include <memory>

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/nine_slice.h"

namespace platform::ui {

enum class FillMethod { Horizontal, Vertical };

// Shows a sprite stretched over its rectangle, or nine slices of a picture, or (with neither)
// a plain rectangle of its colour, tinted by its colour either way. A fill amount below 1 shows
// only that share, from the left or from the bottom: how progress bars fill. Presses that land
// on it are caught (see Graphic) unless raycastTarget is switched off.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}
  explicit Image(std::shared_ptr<const Sprite> sprite)
      : Graphic(true), sprite_(std::move(sprite)) {}

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  // Drops any slices.
  void setSprite(std::shared_ptr<const Sprite> sprite);
  const std::shared_ptr<const NineSlice>& slices() const { return slices_; }
  // A border pixel of the picture covers `borderScale` canvas units. Drops any sprite.
  void setSlices(std::shared_ptr<const NineSlice> slices, float borderScale = 1);

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float amount);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod method) { fillMethod_ = method; }

  // Fits the sprite inside the rectangle with its own proportions, centred.
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // Sizes the rectangle to the sprite's pixels (one pixel, one canvas unit); nothing without one.
  void setNativeSize();

 private:
  void draw(Painter& painter, const DrawArea& area) override;
  Rect pictureArea(Rect rect) const;

  std::shared_ptr<const Sprite> sprite_;
  std::shared_ptr<const NineSlice> slices_;
  float borderScale_ = 1;
  float fillAmount_ = 1;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  bool preserveAspect_ = false;
};

}  // namespace platform::ui
