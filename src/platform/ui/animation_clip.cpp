/*
 * Samples keyframe curves at a moment and writes the results to a RectTransform. animate keeps at
 * most one curve per property and never an empty one, which evaluate relies on when it reads the
 * first and last key.
 */
#include "platform/ui/animation_clip.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

AnimationClip& AnimationClip::animate(ClipProperty property, std::vector<Keyframe> keys) {
  // Erasing comes first, so an empty key list simply removes the property's curve.
  std::erase_if(curves_, [property](const Curve& curve) { return curve.property == property; });
  if (!keys.empty()) {
    curves_.push_back({property, std::move(keys)});
  }
  return *this;
}

float AnimationClip::evaluate(const std::vector<Keyframe>& keys, float time) {
  if (time <= keys.front().time) {
    return keys.front().value;
  }
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& from = keys[i - 1];
    const Keyframe& to = keys[i];
    // Linear keys (0 s, 10) and (2 s, 20) at 0.5 s give t = 0.25 and the value 12.5. Past the
    // first key, two keys at one time make a jump: the strict comparison gives that instant to the
    // later one.
    if (time < to.time) {
      float span = to.time - from.time;
      float t = span > 0 ? (time - from.time) / span : 1;
      return lerp(from.value, to.value, ease(to.ease, t));
    }
  }
  return keys.back().value;
}

void AnimationClip::apply(RectTransform& target, float time) const {
  for (const Curve& curve : curves_) {
    float value = evaluate(curve.keys, time);
    switch (curve.property) {
      case ClipProperty::OffsetX:
        // Carries the other axis over, so separate X and Y curves do not overwrite each other.
        target.setDisplayOffset({value, target.displayOffset().y});
        break;
      case ClipProperty::OffsetY:
        target.setDisplayOffset({target.displayOffset().x, value});
        break;
      case ClipProperty::Scale:
        target.setUniformScale(value);
        break;
      case ClipProperty::Alpha:
        target.setAlpha(value);
        break;
    }
  }
}

}  // namespace platform::ui
