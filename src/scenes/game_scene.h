#pragma once

#include <string_view>

namespace platform {
class World;
}

namespace scenes {

inline constexpr std::string_view kGameSceneName = "GameScene";

// "GameScene": one level of play. The session builds the selected level from the level file
// with the templates made here.
void buildGameScene(platform::World& world);

}  // namespace scenes
