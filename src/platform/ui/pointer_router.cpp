/*
 * Turns each frame's input state into pointer notifications for UI components. A press hits the
 * tree once and fixes two targets, the control that gets down, up and click and the one that may
 * drag; move and release then work from these and do not search for new ones. Hover is worked out
 * only while the pointer is not held. The targets are kept as Refs and looked up again before each
 * use, and the result is published to Input as a claim at the end of route.
 */
#include "platform/ui/pointer_router.h"

#include "platform/core/entity.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/selection.h"
#include "platform/ui/ui_tree.h"

namespace platform::ui {
namespace {

PointerHandler* handlerOf(const Ref<Component>& component) {
  return dynamic_cast<PointerHandler*>(component.get());
}

// The nearest component at or above the element that accepts the pointer and passes `wanted`.
template <class Wanted>
Component* nearestHandler(RectTransform* element, Wanted wanted) {
  // The walk follows the entity hierarchy, so a handler on a parent answers for graphics below it.
  // On one entity the first matching component in order wins; a null element finds nothing.
  for (Transform* at = element ? &element->entity().transform() : nullptr; at; at = at->parent()) {
    for (const auto& component : at->entity().components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler && handler->acceptsPointer() && wanted(*handler)) {
        return component.get();
      }
    }
  }
  return nullptr;
}

Component* pressHandlerAt(RectTransform* element) {
  return nearestHandler(element, [](const PointerHandler&) { return true; });
}

Component* dragHandlerAt(RectTransform* element) {
  return nearestHandler(element, [](const PointerHandler& handler) {
    return handler.dragStart() != DragStart::Never;
  });
}

}  // namespace

PointerRouter::~PointerRouter() {
  // The claim lives in Input and outlasts this object, so it has to be withdrawn here.
  Input::setPointerClaimed(false);
}

PointerData PointerRouter::data(Vector2 position, Vector2 delta) const {
  return {pressPosition_, position, delta};
}

void PointerRouter::route(const InputState& input, const std::function<UiTree()>& tree) {
  // Built once a frame at most, and only when asked: walking the UI is most of a frame's work
  // when nothing is drawn.
  std::optional<UiTree> built;
  auto treeNow = [&]() -> const UiTree& {
    if (!built) {
      built.emplace(tree());
    }
    return *built;
  };
  // The claim is dropped at the start of the next frame rather than in release, so that the frame
  // of the release still counts as claimed.
  if (!gesture_) {
    claimed_ = false;
  }
  // Press is handled before release, so a tap that begins and ends within one frame gets both.
  if (input.pressed) {
    press(input, treeNow());
    hoveredAt_.reset();
  } else if (gesture_ && input.held) {
    move(input.position);
  }
  if (gesture_ && input.released) {
    release(input.position, treeNow());
    hoveredAt_.reset();
  }
  // After a press or release hoveredAt_ is empty and differs from every position, so hover is
  // worked out again even if the pointer has not moved.
  if (!input.held && hoveredAt_ != input.position) {
    hover(input.position, treeNow());
    hoveredAt_ = input.position;
  }
  Input::setPointerClaimed(claimed_);
}

void PointerRouter::press(const InputState& input, const UiTree& tree) {
  RectTransform* hit = tree.hit(input.position);
  gesture_ = true;
  pressPosition_ = lastPosition_ = input.position;
  pressed_ = Ref<Component>(pressHandlerAt(hit));
  // Only a control claims the gesture; a bare graphic lets the game draw through it.
  claimed_ = static_cast<bool>(pressed_);
  // This may be another component than pressed_: for a button inside a scroll view, pressed_ is
  // the button and the candidate is the scroll view.
  dragCandidate_ = Ref<Component>(dragHandlerAt(hit));
  dragging_.reset();
  dragStarted_ = false;
  if (auto* control = dynamic_cast<Selectable*>(pressed_.get())) {
    Selection::select(*control);
  } else {
    Selection::clear();
  }
  if (PointerHandler* handler = handlerOf(pressed_)) {
    handler->onPointerDown(data(input.position));
  }
  PointerHandler* candidate = handlerOf(dragCandidate_);
  if (candidate && candidate->dragStart() == DragStart::AtPress) {
    dragging_ = dragCandidate_;
    // Stays set until the next press and keeps release from sending a click, also for a control
    // that drags from the press without moving.
    dragStarted_ = true;
    candidate->onBeginDrag(data(input.position));
  }
}

void PointerRouter::move(Vector2 position) {
  Vector2 delta = position - lastPosition_;
  if (delta == Vector2{}) {
    return;
  }
  lastPosition_ = position;
  if (PointerHandler* dragging = handlerOf(dragging_)) {
    dragging->onDrag(data(position, delta));
    return;
  }
  PointerHandler* candidate = handlerOf(dragCandidate_);
  // The distance is measured from the press, not summed along the path. An offset of (6, 8) is 10
  // units and still a tap; (9, 12) is 15 and starts the drag.
  if (!candidate || Vector2::distance(position, pressPosition_) < kDragThreshold) {
    return;
  }
  // The drag takes the gesture: a button it started on is let go without a click.
  if (PointerHandler* pressed = handlerOf(pressed_); pressed && pressed_ != dragCandidate_) {
    pressed->onPointerUp(data(position));
    // With pressed_ empty, release sends this control neither a second up nor a click. A control
    // that is its own drag candidate skips this and gets its up at the release.
    pressed_.reset();
  }
  dragging_ = dragCandidate_;
  dragStarted_ = true;
  // The delta here is zero: the distance covered before the drag began is not handed on, and
  // onDrag reports only later movement.
  candidate->onBeginDrag(data(position));
}

void PointerRouter::release(Vector2 position, const UiTree& tree) {
  // Movement in the release frame is delivered first, since route may not have called move. It can
  // still start a drag, which then ends right below and rules out the click.
  move(position);
  if (PointerHandler* dragging = handlerOf(dragging_)) {
    dragging->onEndDrag(data(position));
  }
  if (PointerHandler* pressed = handlerOf(pressed_)) {
    pressed->onPointerUp(data(position));
    // A click needs the release to find the same control as the press, by the same upward search,
    // so sliding off a button cancels it.
    if (!dragStarted_ && pressHandlerAt(tree.hit(position)) == pressed_.get()) {
      pressed->onPointerClick(data(position));
    }
  }
  gesture_ = false;
  pressed_.reset();
  dragCandidate_.reset();
  dragging_.reset();
}

void PointerRouter::hover(Vector2 position, const UiTree& tree) {
  Component* now = pressHandlerAt(tree.hit(position));
  if (hovered_.get() == now) {
    return;
  }
  if (PointerHandler* old = handlerOf(hovered_)) {
    old->onHover(false);
  }
  hovered_ = Ref<Component>(now);
  if (PointerHandler* handler = handlerOf(hovered_)) {
    handler->onHover(true);
  }
}

}  // namespace platform::ui
