/*
 * Computes where an element lies, first in its parent's coordinates and then on the canvas.
 * layoutRect resolves anchors, pivot and size delta against the parent's size, which itself is
 * resolved up to the root, and spaceIn adds scale and display offset to that. Nothing is cached,
 * so a change to an ancestor shows in the next call, and each call walks up the chain again.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/entity.h"

namespace platform::ui {
namespace {

Vector2 times(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
  if (root_) {
    return nullptr;
  }
  Transform* parent = entity().transform().parent();
  return parent ? parent->entity().getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::layoutRect() const {
  if (root_) {
    return {0, 0, sizeDelta_.x, sizeDelta_.y};
  }
  const RectTransform* parent = parentRect();
  Vector2 parentSize = parent ? parent->size() : Vector2{};
  // With a parent 200 wide, anchors 0 and 1, pivot 0.5, sizeDelta -20 and no anchored position,
  // the region is 200, the size 180, the pivot lies at 100 and the left edge at 10. Without a
  // parent the region is empty and sizeDelta alone gives the size.
  Vector2 regionMin = times(anchorMin_, parentSize);
  Vector2 regionSize = times(anchorMax_ - anchorMin_, parentSize);
  Vector2 size = regionSize + sizeDelta_;
  Vector2 pivotPoint = regionMin + times(regionSize, pivot_) + anchoredPosition_;
  Vector2 min = pivotPoint - times(size, pivot_);
  return {min.x, min.y, size.x, size.y};
}

Vector2 RectTransform::size() const {
  Rect rect = layoutRect();
  return {rect.width, rect.height};
}

void RectTransform::setSize(Vector2 size) {
  // Size is the region plus sizeDelta, so adding the difference reaches the target whatever the
  // anchors are: going from 180 to 150 turns a delta of -20 into -50.
  sizeDelta_ += size - this->size();
}

Vector2 RectTransform::localPosition() const {
  const RectTransform* parent = parentRect();
  if (!parent) {
    return anchoredPosition_;
  }
  Rect rect = layoutRect();
  Vector2 pivotPoint = Vector2{rect.x, rect.y} + times({rect.width, rect.height}, pivot_);
  return pivotPoint - times(parent->size(), parent->pivot());
}

void RectTransform::setLocalPosition(Vector2 position) {
  anchoredPosition_ += position - localPosition();
}

UiSpace RectTransform::spaceIn(const UiSpace& parentSpace) const {
  if (root_) {
    return {};
  }
  Rect rect = layoutRect();
  Vector2 min{rect.x, rect.y};
  Vector2 pivotPoint = min + times({rect.width, rect.height}, pivot_);
  // Own coordinates start at the rectangle's corner and scale about the pivot.
  Vector2 originInParent = pivotPoint + displayOffset_ + times(localScale_, min - pivotPoint);
  return {parentSpace.apply(originInParent), times(parentSpace.scale, localScale_)};
}

UiSpace RectTransform::space() const {
  const RectTransform* parent = parentRect();
  return spaceIn(parent ? parent->space() : UiSpace{});
}

Rect RectTransform::canvasRect() const {
  UiSpace own = space();
  Vector2 size = this->size();
  Vector2 a = own.apply({0, 0});
  Vector2 b = own.apply(size);
  // A negative scale swaps the corners, so the smaller coordinate is picked and the extent made
  // positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace platform::ui
