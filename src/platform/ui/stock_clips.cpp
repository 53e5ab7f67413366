/*
 * Builds the toolkit's animations from short keyframe lists. make() fills a clip while it can
 * still be changed and returns it as const, so the scenes sharing it cannot alter it. Each
 * function keeps its clip in a static, built on the first call and returned by later ones.
 */
#include "platform/ui/stock_clips.h"

namespace platform::ui::clips {
namespace {

// Far enough below its place that a panel starts off the reference screen.
constexpr float kBelowScreen = -1500;

std::shared_ptr<const AnimationClip> make(
    const char* name, float length,
    std::initializer_list<std::pair<ClipProperty, std::vector<Keyframe>>> curves) {
  auto clip = std::make_shared<AnimationClip>(name, length);
  for (const auto& [property, keys] : curves) {
    clip->animate(property, keys);
  }
  return clip;
}

}  // namespace

std::shared_ptr<const AnimationClip> heartIncrease() {
  // Scale ends at 1, where it began, so the counter is left at its normal size.
  static const auto clip = make(
      "HeartIncrease", 0.35f,
      {{ClipProperty::Scale, {{0, 1}, {0.12f, 1.4f, Ease::OutQuad}, {0.35f, 1, Ease::InOutQuad}}}});
  return clip;
}

std::shared_ptr<const AnimationClip> popIn() {
  // Alpha is full at 0.15 while Scale runs on to 0.35, so the overshoot plays on an opaque panel.
  static const auto clip = make("PanelPopIn", 0.35f,
                                {{ClipProperty::Scale, {{0, 0.6f}, {0.35f, 1, Ease::OutBack}}},
                                 {ClipProperty::Alpha, {{0, 0}, {0.15f, 1, Ease::OutQuad}}}});
  return clip;
}

std::shared_ptr<const AnimationClip> popOut() {
  static const auto clip = make("PanelPopOut", 0.2f,
                                {{ClipProperty::Scale, {{0, 1}, {0.2f, 0.75f, Ease::InQuad}}},
                                 {ClipProperty::Alpha, {{0, 1}, {0.2f, 0, Ease::InQuad}}}});
  return clip;
}

std::shared_ptr<const AnimationClip> slideIn() {
  // The single Alpha key asks for full opacity; popOut ends with Alpha at 0.
  static const auto clip =
      make("PanelSlideIn", 0.4f,
           {{ClipProperty::OffsetY, {{0, kBelowScreen}, {0.4f, 0, Ease::OutCubic}}},
            {ClipProperty::Alpha, {{0, 1}}}});
  return clip;
}

std::shared_ptr<const AnimationClip> slideOut() {
  // The offset starts where slideIn ends and finishes where slideIn starts, so the two can follow
  // each other without a jump.
  static const auto clip =
      make("PanelSlideOut", 0.3f,
           {{ClipProperty::OffsetY, {{0, 0}, {0.3f, kBelowScreen, Ease::InQuad}}}});
  return clip;
}

}  // namespace platform::ui::clips
