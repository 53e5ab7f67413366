#pragma once

#include <functional>
#include <memory>

#include "platform/ui/ease.h"

namespace platform {
class World;
}

namespace platform::ui {

class RectTransform;
struct TweenState;

enum class TweenAxis { X, Y };

// A move of one coordinate of an element's anchored position.
struct TweenDef {
  TweenAxis axis = TweenAxis::X;
  float to = 0;
  float duration = 0.25f;  // seconds of game time; 0 or less lands at the first step
  // Every step lands on a whole unit (halves go to the even neighbour), the target included.
  bool snapping = false;
  Ease ease = Ease::OutQuad;
  // Runs once, in the step that reaches the target; never for a tween killed or replaced first.
  std::function<void()> onComplete = {};
};

// Names a started tween; stays valid (and answers not running) after the tween ends.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  bool running() const;

 private:
  std::weak_ptr<TweenState> state_;
};

// Tweens belong to their element: they run whether it is shown or hidden, and end, without
// their completion, when it is destroyed. They take a step of the frame's game time in every
// frame step 7, before drawing, starting with the frame they were started in: a 0.25 s move
// started in frame N reaches its target in frame N + 14 at 60 frames a second. A new move of the
// same coordinate of the same element replaces the one under way.
TweenHandle startTween(RectTransform& target, TweenDef def);
TweenHandle moveAnchorX(RectTransform& target, float to, float duration, bool snapping = false,
                        std::function<void()> onComplete = {});
TweenHandle moveAnchorY(RectTransform& target, float to, float duration, bool snapping = false,
                        std::function<void()> onComplete = {});

// Takes one step of every running tween of the world (its tweens are kept by the world, so
// none outlives it); the UI system calls it in every frame step 7.
void advanceTweens(World& world, float deltaTime);

}  // namespace platform::ui
