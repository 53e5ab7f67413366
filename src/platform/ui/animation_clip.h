#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ease.h"

namespace platform::ui {

class RectTransform;

// What a clip animates on its element.
enum class ClipProperty {
  OffsetX,  // the display offset (RectTransform::displayOffset), canvas units
  OffsetY,
  Scale,  // uniform local scale
  Alpha,
};

// A value at a time; `ease` shapes the way to it from the key before.
struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;
};

// A named animation of a UI element lasting `length` seconds: curves of keyframes over some of
// its properties. Before its first key a curve holds the first value, after its last the last.
// Clips are shared by every animator that plays them.
class AnimationClip {
 public:
  AnimationClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

  const std::string& name() const { return name_; }
  float length() const { return length_; }

  // Adds a curve (keys in time order); a second curve on one property replaces the first.
  AnimationClip& animate(ClipProperty property, std::vector<Keyframe> keys);
  // Writes every animated property of `target` for `time` seconds into the clip.
  void apply(RectTransform& target, float time) const;

 private:
  struct Curve {
    ClipProperty property;
    std::vector<Keyframe> keys;
  };
  static float evaluate(const std::vector<Keyframe>& keys, float time);

  std::string name_;
  float length_;
  std::vector<Curve> curves_;
};

}  // namespace platform::ui
