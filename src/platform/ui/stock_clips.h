#pragma once

#include <memory>

#include "platform/ui/animation_clip.h"

namespace platform::ui::clips {

// The toolkit's own animations, shared by every scene. Panels are shown by activating them and
// playing an "in" clip, and hidden by playing the matching "out" clip and deactivating them
// after its length.

// "HeartIncrease": a counter swells and settles when its number goes up.
std::shared_ptr<const AnimationClip> heartIncrease();
// "PanelPopIn" and "PanelPopOut": a panel grows out of the middle with a little overshoot, and
// shrinks away fading.
std::shared_ptr<const AnimationClip> popIn();
std::shared_ptr<const AnimationClip> popOut();
// "PanelSlideIn" and "PanelSlideOut": a panel rises from below the screen, and drops back.
std::shared_ptr<const AnimationClip> slideIn();
std::shared_ptr<const AnimationClip> slideOut();

}  // namespace platform::ui::clips
