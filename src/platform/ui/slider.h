#pragma once

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace platform::ui {

// A value between a minimum and a maximum, shown left to right by a fill rectangle (its right
// anchor follows the value) and an optional handle (its anchors follow the value). An
// interactable slider follows the pointer from the press on; a meter is one that is not.
class Slider : public Selectable {
 public:
  float value() const { return value_; }
  // Clamped to the range; raises valueChanged when the value changes.
  void setValue(float value);
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // Both keep the value inside the range.
  void setMinValue(float value);
  void setMaxValue(float value);
  // The value's place in the range, 0..1.
  float normalizedValue() const;

  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* fill);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* handle);

  // Raised with the new value.
  Event<float>& valueChanged() { return valueChanged_; }

  DragStart dragStart() const override { return DragStart::AtPress; }
  void onPointerDown(const PointerData& data) override;
  void onDrag(const PointerData& data) override;

 private:
  void followPointer(Vector2 canvasPoint);
  void refreshParts();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  Event<float> valueChanged_;
};

}  // namespace platform::ui
