/*
 * Moves a content rectangle under a view, by drags and then by gliding. During a drag, onDrag
 * moves and clamps the content and keeps a smoothed speed; once the drag ends, lateUpdate slows
 * that speed down and applies it. Clamping compares both rectangles on the canvas, so it holds
 * when view and content have different parents or scales.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"

namespace platform::ui {
namespace {

// Below this speed (canvas units per second) a glide stops.
constexpr float kRestingSpeed = 1;
// How quickly the measured speed follows the drag, per second.
constexpr float kVelocityFollow = 10;

// How far `position` must move so that [position, position + size] keeps to the view's side:
// covering the view when larger, inside it when smaller.
float clampShift(float position, float size, float viewPosition, float viewSize) {
  // a lines up the lower edges and b the upper ones; their order depends on which is larger. For a
  // view from 0 to 100, content of 300 may sit from -200 to 0, so position 20 gives a shift of
  // -20, while content of 40 may sit from 0 to 60.
  float a = viewPosition;
  float b = viewPosition + viewSize - size;
  return std::clamp(position, std::min(a, b), std::max(a, b)) - position;
}

}  // namespace

void ScrollView::moveContent(RectTransform& content, Vector2 canvasDelta) {
  RectTransform* parent = content.parentRect();
  // Anchored positions are in the parent's units, so a canvas distance is divided by the parent's
  // scale: at scale 2, 10 canvas units move the content by 5.
  Vector2 scale = parent ? parent->space().scale : Vector2{1, 1};
  Vector2 local{horizontal_ ? canvasDelta.x / scale.x : 0, vertical_ ? canvasDelta.y / scale.y : 0};
  content.setAnchoredPosition(content.anchoredPosition() + local);
}

void ScrollView::clampContent(RectTransform& content) {
  auto* view = getComponent<RectTransform>();
  if (movement_ != ScrollMovement::Clamped || !view) {
    return;
  }
  Rect viewArea = view->canvasRect();
  Rect contentArea = content.canvasRect();
  Vector2 shift{clampShift(contentArea.x, contentArea.width, viewArea.x, viewArea.width),
                clampShift(contentArea.y, contentArea.height, viewArea.y, viewArea.height)};
  if (shift.x != 0) {
    velocity_.x = 0;
  }
  if (shift.y != 0) {
    velocity_.y = 0;
  }
  moveContent(content, shift);
}

void ScrollView::onBeginDrag(const PointerData& data) {
  dragging_ = true;
  velocity_ = {};
  beganDrag_.raise(data);
}

void ScrollView::onDrag(const PointerData& data) {
  RectTransform* content = content_.get();
  if (!content) {
    return;
  }
  // Speed is measured from where the content really went after clamping, not from the pointer, so
  // dragging against an edge builds up no glide.
  Vector2 before = content->anchoredPosition();
  moveContent(*content, data.delta);
  clampContent(*content);
  float dt = Time::unscaledDeltaTime();
  if (dt > 0) {
    Vector2 measured = (content->anchoredPosition() - before) / dt;
    // The measured speed is blended in, so one uneven frame does not decide the glide. A frame of
    // 0.02 s takes over 0.2 of the difference; from 0.1 s on the cap of 1 takes all of it and
    // prevents overshoot.
    float follow = std::min(dt * kVelocityFollow, 1.0f);
    velocity_ = velocity_ + (measured - velocity_) * follow;
  }
}

void ScrollView::onEndDrag(const PointerData& data) {
  dragging_ = false;
  if (!inertia_) {
    velocity_ = {};
  }
  endedDrag_.raise(data);
}

void ScrollView::onDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::lateUpdate() {
  RectTransform* content = content_.get();
  if (!content || dragging_) {
    return;
  }
  float dt = Time::unscaledDeltaTime();
  if (inertia_ && velocity_.sqrLength() > 0 && dt > 0) {
    // The power makes the slowdown independent of the frame rate: two steps of half a second
    // multiply to the same factor as one step of a full second.
    velocity_ = velocity_ * std::pow(decelerationRate_, dt);
    if (velocity_.length() < kRestingSpeed) {
      velocity_ = {};
    }
    content->setAnchoredPosition(content->anchoredPosition() + velocity_ * dt);
  }
  // Runs without a glide too, so content is pulled back after the view or the content changes
  // size.
  clampContent(*content);
}

}  // namespace platform::ui
