#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/kit/clip_recorder.h"
#include "platform/render/sprite.h"

namespace platform::kit {

// Which side of the player's rectangle stays when a clip of another shape is played: the width
// (the height follows the clip) or the height (the width follows).
enum class ClipScaleMode { AutoHeight = 0, AutoWidth = 1 };

// Plays a recorded clip in the ui::Image of its entity (added when missing), frame after frame
// at the clip's rate in unscaled time, so a paused game still shows it move.
class ClipPlayer : public Component {
 public:
  ClipScaleMode scaleMode = ClipScaleMode::AutoHeight;

  // Shows the first frame at once and starts moving after `startDelay` seconds; a looping clip
  // starts over after its last frame, another stops there.
  void play(std::shared_ptr<const Clip> clip, float startDelay, bool loop);
  void stop();

  bool playing() const { return clip_ != nullptr; }
  // The frame shown, counted from 0.
  int frameIndex() const { return frame_; }

 private:
  void update() override;
  void show(int frame);

  std::shared_ptr<const Clip> clip_;
  std::vector<std::shared_ptr<const Sprite>> sprites_;
  double clock_ = 0;
  int frame_ = 0;
  bool loop_ = true;
};

}  // namespace platform::kit
