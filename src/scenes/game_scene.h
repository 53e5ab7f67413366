#pragma once

namespace platform {
class World;
}

namespace scenes {

// "GameScene": one level of play. The session builds the selected level from the level file
// with the templates made here.
void buildGameScene(platform::World& world);

}  // namespace scenes
