#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../headless_systems.h"
#include "../platform/storage/temp_folder.h"
#include "app/scene_registry.h"
#include "gameplay/ball_controller.h"
#include "gameplay/game_manager.h"
#include "level/editor/level_editor.h"
#include "level/level_json.h"
#include "level/level_manager.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/input/scripted_pointer.h"
#include "platform/render/display.h"
#include "platform/standard_systems.h"
#include "platform/storage/storage.h"
#include "scenes/level_editor_scene.h"

namespace Inkworks::test {

// The real editor scene over a level file of the test's own, headless, with a scripted pointer.
class EditorFixture : public ::testing::Test {
 public:
  EditorFixture() {
    pointer_ = &inkworks_test::addHeadlessSystems(engine);
    app::registerScenes(engine);
    // The UI's fonts, so its labels draw as in the game.
    std::filesystem::copy(std::filesystem::path(INKWORKS_SOURCE_DIR) / "assets" / "Fonts",
                          resources.path() / "Fonts");
  }

  // Opens the editor, on level `load` of the level file when it is not 0.
  void openEditor(int load = 0) {
    scenes::SetLevelEditorStartLevel(load);
    ASSERT_TRUE(engine.loadSceneNow(std::string(scenes::kLevelEditorSceneName)));
    engine.runFrame();
    manager = engine.world().findObjectOfType<LevelManager>();
    editor = engine.world().findObjectOfType<editor::LevelEditor>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(editor, nullptr);
  }

  std::string levelFile() const { return platform::test::readFile(LevelManager::JsonPath()); }
  void writeLevelFile(const std::string& text) {
    platform::test::writeFile(LevelManager::JsonPath(), text);
  }

  // A template of the editor's palette by its name.
  const platform::EntityTemplate& piece(const std::string& name) const {
    for (const auto& candidate : editor->palette) {
      if (candidate->name() == name) {
        return *candidate;
      }
    }
    ADD_FAILURE() << "no piece " << name;
    return *editor->palette.front();
  }

  platform::Entity& place(const std::string& name, platform::Vector2 at) {
    editor->Place(piece(name));
    platform::Entity& placed = *editor->selected();
    placed.transform().setPosition({at.x, at.y, 0});
    return placed;
  }

  // Runs frames until the thumbnails asked for are written.
  void finishThumbnails() {
    for (int frame = 0; frame < 10 && manager->TakingScreenshot(); ++frame) {
      engine.runFrame();
    }
    ASSERT_FALSE(manager->TakingScreenshot());
  }

  platform::test::TempFolder data;
  platform::test::TempFolder resources;
  platform::Storage storage{data.path(), resources.path()};
  platform::Engine engine{{.fixedFrameTime = true}};
  LevelManager* manager = nullptr;
  editor::LevelEditor* editor = nullptr;

 protected:
  platform::ScriptedPointer* pointer_ = nullptr;
};

// A level record with a cat and a mouse and the given obstacles.
inline LevelData TwoCharacters(int number, std::vector<ObstacleData> obstacles = {}) {
  LevelData level;
  level.levelNumber = number;
  level.ballsName = {"Kucing", "Tikus"};
  level.ballsPosition = {{-1, 2}, {1, 2}};
  level.listObstacleData = std::move(obstacles);
  return level;
}

}  // namespace Inkworks::test
