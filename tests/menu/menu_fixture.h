#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../headless_systems.h"
#include "../platform/storage/temp_folder.h"
#include "gameplay/game_manager.h"
#include "level/level_data.h"
#include "level/level_json.h"
#include "level/level_manager.h"
#include "menu/level_button_controller.h"
#include "menu/level_pack_controller.h"
#include "menu/level_scroller.h"
#include "menu/level_selection_ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/transform.h"
#include "platform/input/scripted_pointer.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "playscene/qoz_baut_first_play.h"
#include "playscene/qoz_baut_tutor_play.h"
#include "scenes/first_scene.h"

namespace Inkworks::test {

// The real menu scene over a level file, a solved list and end pictures of the test's own,
// with a scripted finger. The run's statics start as at an app start, without the splash, and
// the player has seen the first-play screen and the tutorial offer.
class MenuFixture : public ::testing::Test {
 public:
  MenuFixture() {
    pointer_ = &inkworks_test::addHeadlessSystems(engine);
    engine.registerScene(std::string(scenes::kFirstSceneName), scenes::buildFirstScene);
    engine.registerScene("GameScene", [](platform::World&) {});
    LevelScroller::maxUnlockedLevel = 0;
    LevelScroller::levelSnapped = 1;
    LevelScroller::isLevelDetailActive = false;
    LevelSelectionUIManager::firstStart = false;
    storage.saves().save(Qoz_BAUT_FirstPlay::FIRST_PLAY_KEY, false);
    storage.saves().save(Qoz_BAUT_TutorPlay::DO_TUTOR_KEY, false);
  }

  // A level file of `count` records numbered 1 to count.
  void writeLevels(int count) {
    std::string text;
    for (int number = 1; number <= count; ++number) {
      LevelData level;
      level.levelNumber = number;
      text += (text.empty() ? "" : ";") + ToJsonLine(level);
    }
    platform::test::writeFile(resources / "Json/LevelsData.json", text);
  }
  void solve(const std::string& list) { storage.saves().save(LevelManager::LEVELSOLVED_KEY, list); }
  // The player's end picture of the level, one colour all over.
  void endPicture(int level, platform::Color color = {0, 1, 0, 1}) {
    ASSERT_TRUE(
        platform::savePng(platform::Image(9, 16, color), data / (std::to_string(level) + ".png")));
  }
  void stockPicture(int level, platform::Color color) {
    std::filesystem::create_directories(resources / "Screenshots");
    ASSERT_TRUE(platform::savePng(platform::Image(9, 16, color),
                                  resources / ("Screenshots/" + std::to_string(level) + ".png")));
  }

  // Opens the menu and runs its first frame.
  void openMenu() {
    ASSERT_TRUE(engine.loadSceneNow(std::string(scenes::kFirstSceneName)));
    engine.runFrame();
  }

  std::vector<platform::Entity*> named(std::string_view name) {
    std::vector<platform::Entity*> found;
    for (const auto& entity : engine.world().entities()) {
      if (entity->isLive() && entity->name() == name) {
        found.push_back(entity.get());
      }
    }
    return found;
  }
  static std::string label(const platform::Entity& button) {
    return button.getComponentInChildren<platform::ui::Label>(true)->text();
  }
  // The level buttons in use, in grid order.
  std::vector<platform::Entity*> levelButtons() {
    std::vector<platform::Entity*> buttons;
    for (platform::Entity* button : named("Level")) {
      if (button->activeSelf()) {
        buttons.push_back(button);
      }
    }
    return buttons;
  }
  platform::Entity& levelButton(int level) {
    for (platform::Entity* button : levelButtons()) {
      if (label(*button) == std::to_string(level)) {
        return *button;
      }
    }
    throw std::runtime_error("no button of level " + std::to_string(level));
  }
  static bool shown(const platform::Entity& button, std::string_view child) {
    return button.transform().find(child)->entity().activeSelf();
  }
  static platform::ui::Image& thumbnail(const platform::Entity& button, std::string_view path) {
    return *button.transform().find(path)->entity().getComponent<platform::ui::Image>();
  }
  LevelScroller& scroller() { return *engine.world().findObjectOfType<LevelScroller>(); }

  // A tap at a point of the 1080 x 1920 reference screen, from the next frame.
  void tap(float x, float y) {
    const uint64_t frame = engine.time().frameCount + 1;
    pointer_->press(frame, x, y);
    pointer_->release(frame + 1, x, y);
    engine.runFrames(3);
  }
  // A finger drag over `frames` frames from one point to the other.
  void drag(platform::Vector2 from, platform::Vector2 to, int frames) {
    const uint64_t first = engine.time().frameCount + 1;
    pointer_->press(first, from.x, from.y);
    for (int i = 1; i <= frames; ++i) {
      const float share = static_cast<float>(i) / static_cast<float>(frames);
      pointer_->hold(first + static_cast<uint64_t>(i), from.x + (to.x - from.x) * share,
                     from.y + (to.y - from.y) * share);
    }
    pointer_->release(first + static_cast<uint64_t>(frames) + 1, to.x, to.y);
    engine.runFrames(frames + 2);
  }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine;

 private:
  platform::ScriptedPointer* pointer_ = nullptr;
};

}  // namespace Inkworks::test
