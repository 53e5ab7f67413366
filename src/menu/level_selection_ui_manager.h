#pragma once

#include <memory>
#include <random>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace platform {
class Entity;
}

namespace platform::ui {
class AnimationClip;
class Animator;
class Label;
}  // namespace platform::ui

namespace Inkworks {

// The menu screen around the two views of LevelScroller: the splash on the first visit of a
// run, the heart counter, the sound and music switches, the slide-in menu panel, and the switch
// between the pack list and the level grid. Every field but menuAnimator is set with the scene.
class LevelSelectionUIManager : public platform::Component {
 public:
  // The splash has not been shown in this run yet.
  static inline bool firstStart = true;

  platform::Ref<platform::Entity> splashScreen;
  platform::Ref<platform::Entity> levelDetailScrollview;
  platform::Ref<platform::Entity> levelPackScrollview;
  platform::Ref<platform::Entity> title;
  platform::Ref<platform::ui::Label> heartNumber;
  platform::Ref<platform::Entity> btnSoundOn;
  platform::Ref<platform::Entity> btnSoundOff;
  platform::Ref<platform::Entity> btnMusicOn;
  platform::Ref<platform::Entity> btnMusicOff;
  // What leads from the level grid back to the pack list.
  std::vector<platform::Ref<platform::Entity>> btnSwitch;
  platform::Ref<platform::Entity> menuUI;
  // Their names are the menu panel's animation states; the hide clip's length is how long the
  // panel takes to leave.
  std::shared_ptr<const platform::ui::AnimationClip> showMenuPanel;
  std::shared_ptr<const platform::ui::AnimationClip> hideMenuPanel;
  bool showSplashScreen = true;
  float splashScreenTime = 3.0f;
  // The first animator under menuUI, found when the scene starts.
  platform::Ref<platform::ui::Animator> menuAnimator;

  // Bound to the menu's buttons.
  void HandleMenuButton();
  void HandleExitButton();
  void ToggleSound();
  void ToggleMusic();
  // Back to the pack list.
  void HandleSwitchButton();
  // On to the level grid.
  void HandleLevelPackButton();

  void UpdateSoundButtons();
  void UpdateMusicButtons();

 private:
  void start() override;
  void update() override;
  platform::Sequence CRHideSplash(float delay);
  platform::Sequence CRHideMenuPanel();
  void ShowGrid(bool grid);

  std::mt19937 random_{std::random_device{}()};
};

}  // namespace Inkworks
