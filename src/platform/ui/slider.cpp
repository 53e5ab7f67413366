/*
 * Keeps a value inside its range and shows it by moving the anchors of the fill and the handle.
 * Presses, drags and changes of either limit all go through setValue(), so clamping, layout and
 * the event stay together.
 */
#include "platform/ui/slider.h"

#include <algorithm>

namespace platform::ui {

void Slider::setValue(float value) {
  // std::clamp needs an upper bound no lower than the lower one. If the limits are crossed, say 5
  // and 1, the value becomes the minimum, 5.
  float clamped = std::clamp(value, minValue_, std::max(minValue_, maxValue_));
  bool changed = clamped != value_;
  value_ = clamped;
  // Runs even when the value stays the same, because a new limit moves its place: 2 is halfway in
  // 0..4 but a quarter in 0..8.
  refreshParts();
  if (changed) {
    valueChanged_.raise(value_);
  }
}

void Slider::setMinValue(float value) {
  minValue_ = value;
  setValue(value_);
}

void Slider::setMaxValue(float value) {
  maxValue_ = value;
  setValue(value_);
}

float Slider::normalizedValue() const {
  float range = maxValue_ - minValue_;
  return range > 0 ? clamp01((value_ - minValue_) / range) : 0;
}

void Slider::setFillRect(RectTransform* fill) {
  fill_ = Ref<RectTransform>(fill);
  refreshParts();
}

void Slider::setHandleRect(RectTransform* handle) {
  handle_ = Ref<RectTransform>(handle);
  refreshParts();
}

void Slider::refreshParts() {
  float t = normalizedValue();
  if (RectTransform* fill = fill_.get()) {
    fill->setAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
  }
  if (RectTransform* handle = handle_.get()) {
    handle->setAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
  }
}

void Slider::followPointer(Vector2 canvasPoint) {
  auto* rect = getComponent<RectTransform>();
  if (!rect) {
    return;
  }
  Rect area = rect->canvasRect();
  if (area.width <= 0) {
    return;
  }
  float t = clamp01((canvasPoint.x - area.x) / area.width);
  setValue(lerp(minValue_, maxValue_, t));
}

void Slider::onPointerDown(const PointerData& data) {
  Selectable::onPointerDown(data);
  followPointer(data.position);
}

void Slider::onDrag(const PointerData& data) {
  followPointer(data.position);
}

}  // namespace platform::ui
