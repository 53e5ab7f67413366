#pragma once

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

enum class ScrollMovement {
  // The content goes wherever it is dragged.
  Unrestricted,
  // The content never leaves a gap at the view's edges (a small content never leaves the view).
  Clamped,
};

// A view over a larger content that the player drags. Its own rectangle is the view; give it a
// Mask to hide the content outside it, and a raycast-target graphic to catch presses between
// the content's controls. A drag starts once the pointer has moved a little, so a tap on a
// button in the content still clicks it. With inertia the content glides on after a drag and
// slows down; movement and clamping run after all per-frame work.
class ScrollView : public Component, public PointerHandler {
 public:
  static constexpr float kDefaultDecelerationRate = 0.135f;

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* content) { content_ = Ref<RectTransform>(content); }

  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool vertical() const { return vertical_; }
  void setVertical(bool vertical) { vertical_ = vertical; }
  ScrollMovement movement() const { return movement_; }
  void setMovement(ScrollMovement movement) { movement_ = movement; }
  bool inertia() const { return inertia_; }
  void setInertia(bool inertia) { inertia_ = inertia; }
  // The share of its speed the content keeps after one second of gliding.
  float decelerationRate() const { return decelerationRate_; }
  void setDecelerationRate(float rate) { decelerationRate_ = rate; }

  // Notifications of the player's drags, with the press and the current pointer position.
  Event<const PointerData&>& beganDrag() { return beganDrag_; }
  Event<const PointerData&>& endedDrag() { return endedDrag_; }

  bool acceptsPointer() const override { return isActiveAndEnabled(); }
  DragStart dragStart() const override { return DragStart::AfterThreshold; }
  void onBeginDrag(const PointerData& data) override;
  void onDrag(const PointerData& data) override;
  void onEndDrag(const PointerData& data) override;

 private:
  void lateUpdate() override;
  void onDisable() override;
  // Moves the content by canvas units, on the axes that scroll.
  void moveContent(RectTransform& content, Vector2 canvasDelta);
  // Pulls the content back inside the view; the axes that had to move lose their speed.
  void clampContent(RectTransform& content);

  Ref<RectTransform> content_;
  bool horizontal_ = true;
  bool vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Clamped;
  bool inertia_ = true;
  float decelerationRate_ = kDefaultDecelerationRate;
  bool dragging_ = false;
  // How fast the content glides, in its parent's units per second.
  Vector2 velocity_;
  Event<const PointerData&> beganDrag_;
  Event<const PointerData&> endedDrag_;
};

}  // namespace platform::ui
