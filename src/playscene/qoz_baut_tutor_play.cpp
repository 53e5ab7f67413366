/*
 * Keeps the saved tutorial flag and opens the tutorial level: accepting the offer sets the flag
 * and changes scene, while dismissing clears it and hides the offer.
 */
#include "playscene/qoz_baut_tutor_play.h"

#include <random>
#include <string>

#include "gameplay/game_manager.h"
#include "menu/level_scroller.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/storage/storage.h"
#include "playerdata/sound_manager.h"
#include "playerdata/utilities.h"
#include "playscene/gameplay_ui_manager.h"

bool Qoz_BAUT_TutorPlay::TutorialPending() {
  return platform::Storage::current().saves().load(DO_TUTOR_KEY, true);
}

void Qoz_BAUT_TutorPlay::PlayTutor() {
  // Saved before the scene change, because the in-game overlay reads the flag in its start and
  // hides itself when it is false.
  platform::Storage::current().saves().save(DO_TUTOR_KEY, true);
  DoSceneTutor();
}

void Qoz_BAUT_TutorPlay::CloseMe() {
  platform::Storage::current().saves().save(DO_TUTOR_KEY, false);
  entity().setActive(false);
}

void Qoz_BAUT_TutorPlay::DoSceneTutor() {
  constexpr int kTutorialLevel = 1;
  Inkworks::GameManager::SetLevelLoaded(kTutorialLevel);
  Inkworks::Utilities::ButtonClickSound();
  Inkworks::LevelScroller::levelSnapped = GameplayUIManager::PackFirstLevel(kTutorialLevel);
  Inkworks::Utilities::GoToScene(std::string(TUTOR_SCENE));
  std::mt19937 random{std::random_device{}()};
  // The song changes on about half of the calls, and only when a sound manager exists.
  if (std::uniform_real_distribution<float>(0.0f, 1.0f)(random) < 0.5f &&
      Inkworks::SoundManager::Instance) {
    Inkworks::SoundManager::Instance->ChangeSong();
  }
}
