/*
 * Runs the menu screen around the two views. The start hides the menu panel and opens the view
 * named by LevelScroller::isLevelDetailActive, a static flag, so the view last chosen survives a
 * change of scene. Button handlers change only SoundManager or that flag and the shown entities;
 * update then carries the coin count and the sound and music state to the screen. The timed steps,
 * hiding the splash and the menu panel, run as sequences that wait and then switch an entity off.
 */
#include "menu/level_selection_ui_manager.h"

#include <random>
#include <string>

#include "menu/level_scroller.h"
#include "platform/core/entity.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/animator.h"
#include "platform/ui/label.h"
#include "playerdata/coin_manager.h"
#include "playerdata/sound_manager.h"

namespace Inkworks {

namespace {

void setShown(const platform::Ref<platform::Entity>& entity, bool shown) {
  if (platform::Entity* found = entity.get()) {
    found->setActive(shown);
  }
}

}  // namespace

void LevelSelectionUIManager::start() {
  // firstStart is cleared only when the splash is really shown, so with showSplashScreen off it
  // stays true.
  if (firstStart && showSplashScreen) {
    firstStart = false;
    setShown(splashScreen, true);
    startSequence(CRHideSplash(splashScreenTime));
  } else {
    setShown(splashScreen, false);
  }
  if (platform::Entity* panel = menuUI.get()) {
    menuAnimator = panel->getComponentInChildren<platform::ui::Animator>(true);
    panel->setActive(false);
  }
  ShowGrid(LevelScroller::isLevelDetailActive);
}

void LevelSelectionUIManager::update() {
  if (platform::ui::Label* label = heartNumber.get(); label && CoinManager::Instance) {
    label->setText(std::to_string(CoinManager::Instance->Coins()));
  }
  UpdateSoundButtons();
  UpdateMusicButtons();
}

platform::Sequence LevelSelectionUIManager::CRHideSplash(float delay) {
  co_await platform::wait(delay);
  setShown(splashScreen, false);
  SoundManager* sound = SoundManager::Instance.get();
  // A song starts only when music is on, none is playing and the list has entries. The check for
  // an empty list also keeps size() - 1 below from wrapping round to a huge index.
  if (sound && !sound->IsMusicOff() && sound->MusicState() != PlayingState::Playing &&
      !sound->backgroundSongs.empty()) {
    std::uniform_int_distribution<size_t> pick(0, sound->backgroundSongs.size() - 1);
    sound->PlayMusic(sound->backgroundSongs[pick(random_)], true);
  }
}

void LevelSelectionUIManager::UpdateSoundButtons() {
  if (SoundManager* sound = SoundManager::Instance.get()) {
    const bool off = sound->IsSoundOff();
    setShown(btnSoundOn, !off);
    setShown(btnSoundOff, off);
  }
}

void LevelSelectionUIManager::UpdateMusicButtons() {
  if (SoundManager* sound = SoundManager::Instance.get()) {
    const bool off = sound->IsMusicOff();
    setShown(btnMusicOn, !off);
    setShown(btnMusicOff, off);
  }
}

void LevelSelectionUIManager::ToggleSound() {
  if (SoundManager* sound = SoundManager::Instance.get()) {
    sound->ToggleSound();
  }
}

void LevelSelectionUIManager::ToggleMusic() {
  if (SoundManager* sound = SoundManager::Instance.get()) {
    sound->ToggleMusic();
  }
}

void LevelSelectionUIManager::HandleMenuButton() {
  setShown(menuUI, true);
  // Without an animator or a clip the panel still appears, only without its slide.
  if (platform::ui::Animator* animator = menuAnimator.get(); animator && showMenuPanel) {
    animator->play(showMenuPanel->name());
  }
}

void LevelSelectionUIManager::HandleExitButton() {
  startSequence(CRHideMenuPanel());
}

platform::Sequence LevelSelectionUIManager::CRHideMenuPanel() {
  if (platform::ui::Animator* animator = menuAnimator.get(); animator && hideMenuPanel) {
    animator->play(hideMenuPanel->name());
    // The panel must stay active while the clip runs, or its exit would not be seen; with nothing
    // to play it is hidden at once.
    co_await platform::wait(hideMenuPanel->length());
  }
  setShown(menuUI, false);
}

void LevelSelectionUIManager::HandleLevelPackButton() {
  ShowGrid(true);
  LevelScroller::isLevelDetailActive = true;
}

void LevelSelectionUIManager::HandleSwitchButton() {
  ShowGrid(false);
  LevelScroller::isLevelDetailActive = false;
}

// Switches entities only and leaves isLevelDetailActive alone: start passes the flag in, while the
// two handlers set it themselves after the call.
void LevelSelectionUIManager::ShowGrid(bool grid) {
  setShown(title, !grid);
  setShown(levelDetailScrollview, grid);
  for (const auto& button : btnSwitch) {
    setShown(button, grid);
  }
  setShown(levelPackScrollview, !grid);
}

}  // namespace Inkworks
