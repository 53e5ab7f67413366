/*
 * Moves one coordinate of an element's anchored position over time. startTween adds a shared
 * TweenState to a list held in the world's services, and advanceTweens steps that list and writes
 * the positions back. A finished, replaced or orphaned tween is first marked done, then erased at
 * the end of advanceTweens. Handles hold only a weak pointer, so they never keep a state alive.
 */
#include "platform/ui/tween.h"

#include <algorithm>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

struct TweenState {
  Ref<RectTransform> target;
  TweenDef def;
  float from = 0;
  double elapsed = 0;
  bool done = false;
};

namespace {

// Sums of 1/60 s steps fall a hair short of their exact total.
constexpr double kTimeSlack = 1e-6;

// The world's tweens under way, in the order they started.
struct RunningTweens {
  std::vector<std::shared_ptr<TweenState>> list;
};

std::vector<std::shared_ptr<TweenState>>& runningTweens(World& world) {
  return world.services().get<RunningTweens>().list;
}

float coordinate(const RectTransform& target, TweenAxis axis) {
  Vector2 position = target.anchoredPosition();
  return axis == TweenAxis::X ? position.x : position.y;
}

// Rewrites one coordinate of the current position, so an X and a Y tween can run on the same
// element together.
void setCoordinate(RectTransform& target, TweenAxis axis, float value) {
  Vector2 position = target.anchoredPosition();
  (axis == TweenAxis::X ? position.x : position.y) = value;
  target.setAnchoredPosition(position);
}

// Moves the tween on; true when it has arrived.
bool step(TweenState& tween, RectTransform& target, float deltaTime) {
  tween.elapsed += deltaTime;
  const TweenDef& def = tween.def;
  // With a duration of 0 or less this holds at the first step, so the division below is not
  // reached with a zero duration.
  bool arrived = tween.elapsed + kTimeSlack >= def.duration;
  float t = arrived ? 1 : static_cast<float>(tween.elapsed / def.duration);
  float value = arrived ? def.to : lerp(tween.from, def.to, ease(def.ease, t));
  if (def.snapping) {
    value = static_cast<float>(roundHalfEven(value));
  }
  setCoordinate(target, def.axis, value);
  return arrived;
}

}  // namespace

bool TweenHandle::running() const {
  auto state = state_.lock();
  // A tween is over once its state is erased, while it is marked done but still listed, or as soon
  // as its element is gone.
  return state && !state->done && state->target.alive();
}

TweenHandle startTween(RectTransform& target, TweenDef def) {
  auto& tweens = runningTweens(target.world());
  for (const auto& other : tweens) {
    if (other->target == &target && other->def.axis == def.axis) {
      // Marked rather than erased: a pass of advanceTweens already under way then skips it in its
      // snapshot, and its completion never runs.
      other->done = true;
    }
  }
  auto state = std::make_shared<TweenState>();
  state->target = Ref<RectTransform>(&target);
  // Starts from where a replaced tween left the element, so the new move continues without a jump.
  state->from = coordinate(target, def.axis);
  state->def = std::move(def);
  tweens.push_back(state);
  return TweenHandle(state);
}

TweenHandle moveAnchorX(RectTransform& target, float to, float duration, bool snapping,
                        std::function<void()> onComplete) {
  return startTween(target, {.axis = TweenAxis::X,
                             .to = to,
                             .duration = duration,
                             .snapping = snapping,
                             .onComplete = std::move(onComplete)});
}

TweenHandle moveAnchorY(RectTransform& target, float to, float duration, bool snapping,
                        std::function<void()> onComplete) {
  return startTween(target, {.axis = TweenAxis::Y,
                             .to = to,
                             .duration = duration,
                             .snapping = snapping,
                             .onComplete = std::move(onComplete)});
}

void advanceTweens(World& world, float deltaTime) {
  // A snapshot: completions start and kill tweens.
  const std::vector<std::shared_ptr<TweenState>> snapshot = runningTweens(world);
  // A tween started by a completion is not in the snapshot, so its first step waits for the next
  // call.
  for (const auto& tween : snapshot) {
    if (tween->done) {
      continue;
    }
    RectTransform* target = tween->target.get();
    if (!target) {
      tween->done = true;
      continue;
    }
    if (step(*tween, *target, deltaTime)) {
      // Set before the completion runs, so a handle queried inside it already answers not running.
      tween->done = true;
      if (tween->def.onComplete) {
        tween->def.onComplete();
      }
    }
  }
  // Works on the live list, where tweens added by completions stay because they are not done.
  std::erase_if(runningTweens(world), [](const auto& tween) { return tween->done; });
}

}  // namespace platform::ui
