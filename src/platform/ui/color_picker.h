#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/hsv.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

// The elements a colour picker drives; all lie inside the picker's element. The knobs are
// children of their areas: the picker moves them by their anchors.
struct ColorPickerParts {
  Image* saturationValue = nullptr;  // saturation to the right, value upwards
  Image* hue = nullptr;              // hue left to right
  RectTransform* saturationValueKnob = nullptr;
  RectTransform* hueKnob = nullptr;
};

// An HSV colour picker: a saturation-value square over the current hue, and a hue strip. The
// player presses or drags in either; colorChanged is raised with the new colour whenever the
// player changes it (not when code sets it). The alpha of the colour is kept as it was set.
class ColorPicker : public Selectable {
 public:
  Color color() const { return color_; }
  void setColor(Color color);
  Hsv hsv() const { return hsv_; }
  Event<Color>& colorChanged() { return colorChanged_; }

  void setParts(const ColorPickerParts& parts);

  DragStart dragStart() const override { return DragStart::AtPress; }
  void onPointerDown(const PointerData& data) override;
  void onDrag(const PointerData& data) override;

 private:
  enum class Area { None, SaturationValue, Hue };

  void follow(Vector2 canvasPoint);
  void changeByPlayer(Hsv hsv);
  void refreshParts(bool hueChanged);

  Color color_{1, 1, 1, 1};
  Hsv hsv_{0, 0, 1};
  Area dragging_ = Area::None;
  Ref<Image> saturationValue_;
  Ref<Image> hue_;
  Ref<RectTransform> saturationValueKnob_;
  Ref<RectTransform> hueKnob_;
  Event<Color> colorChanged_;
};

}  // namespace platform::ui
