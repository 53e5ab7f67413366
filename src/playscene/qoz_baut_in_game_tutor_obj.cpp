/*
 * Turns a group's labels, images and animators on or off together through one helper shared by
 * both directions.
 */
#include "playscene/qoz_baut_in_game_tutor_obj.h"

#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace {

// Unset references are skipped, so a list may be empty or have gaps.
template <class T>
void SwitchAll(const std::vector<platform::Ref<T>>& components, bool on) {
  for (const platform::Ref<T>& component : components) {
    if (component) {
      component->setEnabled(on);
    }
  }
}

}  // namespace

void Qoz_BAUT_InGameTutorObj::ActivateMe() {
  SwitchAll(MyText, true);
  SwitchAll(MyImage, true);
  SwitchAll(MyAnimator, true);
}

void Qoz_BAUT_InGameTutorObj::DeactivateMe() {
  SwitchAll(MyAnimator, false);
  SwitchAll(MyText, false);
  SwitchAll(MyImage, false);
}
