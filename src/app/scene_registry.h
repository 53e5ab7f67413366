#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {
class Engine;
class World;
}  // namespace platform

namespace app {

// A scene the game can open by name, and what it is for (shown by --help).
struct SceneEntry {
  std::string_view name;
  void (*build)(platform::World&);
  std::string_view about;
};

// Every scene the game can open, the default one first.
std::span<const SceneEntry> gameScenes();
void registerScenes(platform::Engine& engine);
// The scene names, comma separated, for messages.
std::string sceneNameList();

}  // namespace app
