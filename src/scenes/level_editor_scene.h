#pragma once

#include <string_view>

#include "level/level_manager.h"

namespace platform {
class World;
}

namespace scenes {

inline constexpr std::string_view kLevelEditorSceneName = Inkworks::LevelManager::kEditorSceneName;

// "LevelEditor": the designer's scene. The level as the play scene shows it, under a tool bar
// (load, clear, save, overwrite, thumbnail, the level number, undo, redo, delete, the hint,
// play-test), a palette of every piece and a help panel of the shortcuts.
void buildLevelEditorScene(platform::World& world);

// The level the editor opens with; 0 for a new level after the last one of the level file.
void SetLevelEditorStartLevel(int level);

}  // namespace scenes
