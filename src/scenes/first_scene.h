#pragma once

#include <string_view>

namespace platform {
class World;
}

namespace scenes {

inline constexpr std::string_view kFirstSceneName = "FirstScene";

// "FirstScene", the game's first scene and where the play scene's home button lands: the
// splash of a run's first visit, the pack list and the level grid, the hearts and the settings.
void buildFirstScene(platform::World& world);

}  // namespace scenes
