#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/ui/animation_clip.h"

namespace platform::ui {

// Plays animation states on demand on its element's RectTransform. Each state is named after
// its clip. Playing a state starts its clip from the beginning and shows its first frame at once;
// the clip then advances with game time in every update and holds its last frame at the end.
// A disabled or hidden animator stands still where it is.
class Animator : public Component {
 public:
  // A state named after the clip; a clip of the same name replaces the old state.
  void addState(std::shared_ptr<const AnimationClip> clip);
  const AnimationClip* clip(std::string_view name) const { return find(name).get(); }

  // Refused, with a log line, when there is no such state or no RectTransform to animate.
  bool play(std::string_view state);
  // The state played last; empty before the first.
  const std::string& currentState() const { return current_ ? current_->name() : kNone; }
  bool playing() const { return current_ && time_ < current_->length(); }

 private:
  static const std::string kNone;

  void update() override;
  const std::shared_ptr<const AnimationClip>& find(std::string_view name) const;

  std::vector<std::shared_ptr<const AnimationClip>> states_;
  std::shared_ptr<const AnimationClip> current_;
  float time_ = 0;
};

}  // namespace platform::ui
