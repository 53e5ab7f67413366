/*
 * Handles the clicks on pack and level buttons, which both take their number from the button's own
 * label, so the label text must begin with it. A pack click switches the menu to the level grid
 * and scrolls it to that pack; a level click hands the level to GameManager and loads the play
 * scene. Both leave the pack's first level in LevelScroller::levelSnapped. A locked button does
 * nothing, not even a sound.
 */
#include <cmath>
#include <string>

#include "gameplay/game_manager.h"
#include "menu/level_button_controller.h"
#include "menu/level_pack_controller.h"
#include "menu/level_scroller.h"
#include "menu/level_selection_ui_manager.h"
#include "menu/qoz_menu_ui_helper.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "playerdata/sound_manager.h"

namespace Inkworks {

namespace {

constexpr std::string_view kPlayScene = "GameScene";
constexpr float kSongChangeChance = 0.5f;

std::string labelText(const platform::Entity& button) {
  const auto* label = button.getComponentInChildren<platform::ui::Label>(true);
  return label ? label->text() : std::string();
}

// The leading decimal number of the text, such as 7 of "7-12"; 0 when there is none.
int leadingNumber(const std::string& text) {
  // std::stoi throws both for text without a number and for one too large for an int; either way
  // the result is 0.
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    platform::log::warning("The button label \"" + text + "\" starts with no level number.");
    return 0;
  }
}

}  // namespace

void PlayMenuButtonSound() {
  if (SoundManager* sound = SoundManager::Instance.get()) {
    sound->PlaySound(sound->button, false, true, 1.0f);
  }
}

void Qoz_MenuUI_Helper::PlayButtonSound() {
  PlayMenuButtonSound();
}

void LevelPackController::HandleLevelPackButton() {
  if (isLocked) {
    return;
  }
  if (auto* menu = world().findObjectOfType<LevelSelectionUIManager>()) {
    menu->HandleLevelPackButton();
  }
  PlayMenuButtonSound();
  const std::string label = labelText(entity());
  // "7-12" is cut to "7"; a label without a hyphen is used whole. This has to be set before
  // ScrollToSelectedPack, which places the grid by it.
  LevelScroller::levelSnapped = leadingNumber(label.substr(0, label.find('-')));
  if (auto* scroller = world().findObjectOfType<LevelScroller>()) {
    scroller->ScrollToSelectedPack();
  }
}

void LevelButtonController::HandleOnClick() {
  if (isLocked) {
    return;
  }
  const int level = leadingNumber(labelText(entity()));
  GameManager::SetLevelLoaded(level);
  PlayMenuButtonSound();
  // In single precision and truncated: the first level of the level's pack (14 gives 13).
  const float pack = std::ceil(static_cast<float>(level) / LevelScroller::LEVELS_PER_PACK);
  // The last level of a pack stays in it: 12 / 6 is exactly 2, so the result is (2 - 1) * 6 + 1 =
  // 7.
  LevelScroller::levelSnapped =
      static_cast<int>((pack - 1.0f) * LevelScroller::LEVELS_PER_PACK + 1.0f);
  platform::Engine::current().loadScene(std::string(kPlayScene));
  if (std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < kSongChangeChance) {
    if (SoundManager* sound = SoundManager::Instance.get()) {
      sound->ChangeSong();
    }
  }
}

}  // namespace Inkworks
