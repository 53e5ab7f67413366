/*
 * While the saved flag is true, start leaves the screen up and clears the flag; on later starts it
 * takes the same path as the close button.
 */
#include "playscene/qoz_baut_first_play.h"

#include "platform/core/entity.h"
#include "platform/storage/storage.h"
#include "playscene/qoz_baut_tutor_play.h"

void Qoz_BAUT_FirstPlay::start() {
  auto& saves = platform::Storage::current().saves();
  if (!saves.load(FIRST_PLAY_KEY, true)) {
    CloseFirstPlayScreen();
    return;
  }
  saves.save(FIRST_PLAY_KEY, false);
}

void Qoz_BAUT_FirstPlay::CloseFirstPlayScreen() {
  entity().setActive(false);
  if (TutorPlay && Qoz_BAUT_TutorPlay::TutorialPending()) {
    TutorPlay->entity().setActive(true);
  }
}
