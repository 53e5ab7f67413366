/*
 * Turns elapsed unscaled time into a frame index and puts that frame's sprite on the entity's
 * image. play() sets the clip, the clock and one empty sprite slot per frame; update() then
 * advances the clock and calls show() when the index changes.
 */
#include "platform/kit/clip_player.h"

#include <cmath>
#include <utility>

#include "platform/core/entity.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform::kit {

void ClipPlayer::play(std::shared_ptr<const Clip> clip, float startDelay, bool loop) {
  stop();
  if (!clip || clip->frames.empty() || clip->fps <= 0 || clip->width <= 0 || clip->height <= 0) {
    return;
  }
  clip_ = std::move(clip);
  loop_ = loop;
  // A negative clock is the delay still to run: 0.5 starts it at -0.5, and update() leaves frame 0
  // up until it reaches zero.
  clock_ = -static_cast<double>(startDelay);
  sprites_.assign(clip_->frames.size(), nullptr);
  if (auto* rect = entity().getComponent<ui::RectTransform>()) {
    const Vector2 size = rect->size();
    const float aspect = static_cast<float>(clip_->width) / static_cast<float>(clip_->height);
    rect->setSize(scaleMode == ClipScaleMode::AutoHeight ? Vector2{size.x, size.x / aspect}
                                                         : Vector2{size.y * aspect, size.y});
  }
  show(0);
}

void ClipPlayer::stop() {
  clip_.reset();
  sprites_.clear();
  frame_ = 0;
}

void ClipPlayer::update() {
  if (!clip_) {
    return;
  }
  clock_ += Time::unscaledDeltaTime();
  if (clock_ < 0) {
    return;
  }
  const int count = static_cast<int>(clip_->frames.size());
  int frame = static_cast<int>(std::floor(clock_ * clip_->fps));
  // With 45 frames at 15 fps, a clock of 3.0 gives 45: a loop wraps to 0, a single run stays on
  // 44.
  frame = loop_ ? frame % count : std::min(frame, count - 1);
  if (frame != frame_) {
    show(frame);
  }
}

void ClipPlayer::show(int frame) {
  frame_ = frame;
  auto& sprite = sprites_[static_cast<size_t>(frame)];
  if (!sprite) {
    sprite = Sprite::fromImage(clip_->frames[static_cast<size_t>(frame)]);
  }
  ui::Image* image = entity().getComponent<ui::Image>();
  if (image == nullptr) {
    image = &entity().addComponent<ui::Image>();
  }
  image->setSprite(sprite);
}

}  // namespace platform::kit
