/*
 * Plays one clip at a time on the element's RectTransform. play looks a state up by name, rewinds
 * the time and applies the first frame; update then moves the time on until it reaches the clip's
 * length.
 */
#include "platform/ui/animator.h"

#include <algorithm>

#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

const std::string Animator::kNone;

const std::shared_ptr<const AnimationClip>& Animator::find(std::string_view name) const {
  // A static null pointer, because the function returns a reference that must outlive the call.
  static const std::shared_ptr<const AnimationClip> none;
  for (const auto& state : states_) {
    if (state->name() == name) {
      return state;
    }
  }
  return none;
}

void Animator::addState(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) {
    return;
  }
  // current_ shares ownership of its clip, so replacing the state being played leaves the old clip
  // running until the next play.
  std::erase_if(states_, [&](const auto& state) { return state->name() == clip->name(); });
  states_.push_back(std::move(clip));
}

bool Animator::play(std::string_view state) {
  const auto& clip = find(state);
  auto* target = getComponent<RectTransform>();
  if (!clip || !target) {
    log::warning("The animator of '" + entity().name() + "' cannot play '" + std::string(state) +
                 (clip ? "': it has no RectTransform." : "': there is no such state."));
    return false;
  }
  current_ = clip;
  time_ = 0;
  current_->apply(*target, 0);
  return true;
}

void Animator::update() {
  if (!playing()) {
    return;
  }
  // Clamping lands exactly on the length: at 0.95 of 1 s, a 0.1 s step gives 1. That last frame is
  // still applied below, and playing() is false from then on.
  time_ = std::min(time_ + Time::deltaTime(), current_->length());
  if (auto* target = getComponent<RectTransform>()) {
    current_->apply(*target, time_);
  }
}

}  // namespace platform::ui
