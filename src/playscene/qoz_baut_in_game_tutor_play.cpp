/*
 * Drives the tutorial from one counter: start clears the highlights or hides the overlay, and each
 * ClickTutor handles the step in tutorStat, then raises it. The lengths of TutorInfosMsg and
 * TutorObj decide which steps highlight, show the hint or finish.
 */
#include "playscene/qoz_baut_in_game_tutor_play.h"

#include <cstddef>

#include "platform/core/entity.h"
#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "playscene/qoz_baut_in_game_tutor_obj.h"
#include "playscene/qoz_baut_tutor_play.h"

void Qoz_BAUT_InGameTutorPlay::start() {
  if (Qoz_BAUT_TutorPlay::TutorialPending()) {
    StartingTutorial();
  } else {
    entity().setActive(false);
  }
}

void Qoz_BAUT_InGameTutorPlay::StartingTutorial() {
  for (const platform::Ref<Qoz_BAUT_InGameTutorObj>& group : TutorObj) {
    if (group) {
      group->DeactivateMe();
    }
  }
  if (HintTutor) {
    HintTutor->setActive(false);
  }
}

// With four messages and three groups, taps 0 to 2 show messages, highlighting groups 1 and 2 on
// the last two; tap 3 shows the hint and tap 4 saves the tutorial as done.
void Qoz_BAUT_InGameTutorPlay::ClickTutor() {
  const int step = tutorStat;
  const auto messages = static_cast<int>(TutorInfosMsg.size());
  const auto groups = static_cast<int>(TutorObj.size());
  if (step >= messages) {
    platform::Storage::current().saves().save(Qoz_BAUT_TutorPlay::DO_TUTOR_KEY, false);
    entity().setActive(false);
  } else {
    if (TutorInfos) {
      TutorInfos->setText(TutorInfosMsg[static_cast<std::size_t>(step)]);
    }
    if (step >= groups) {
      // The hint step: nothing stays highlighted while the hint tutorial speaks.
      StartingTutorial();
      if (TutorInfos) {
        TutorInfos->setAlignment(platform::ui::TextAlign::TopCenter);
      }
      if (HintTutor) {
        HintTutor->setActive(true);
      }
    } else {
      // Group 0 is never switched on, so step 1 has nothing before it to switch off.
      if (step >= 2 && TutorObj[static_cast<std::size_t>(step - 1)]) {
        TutorObj[static_cast<std::size_t>(step - 1)]->DeactivateMe();
      }
      if (step >= 1 && TutorObj[static_cast<std::size_t>(step)]) {
        TutorObj[static_cast<std::size_t>(step)]->ActivateMe();
      }
    }
  }
  ++tutorStat;
}
