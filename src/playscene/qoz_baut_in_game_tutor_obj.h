#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace platform::ui {
class Animator;
class Image;
class Label;
}  // namespace platform::ui

// One group of interface items a tutorial message points at. Highlighting switches these
// components on and off; their entities stay active.
class Qoz_BAUT_InGameTutorObj : public platform::Component {
 public:
  std::vector<platform::Ref<platform::ui::Label>> MyText;
  std::vector<platform::Ref<platform::ui::Image>> MyImage;
  std::vector<platform::Ref<platform::ui::Animator>> MyAnimator;

  void ActivateMe();
  void DeactivateMe();
};
