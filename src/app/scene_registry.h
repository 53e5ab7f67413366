#pragma once

namespace platform {
class Engine;
}

namespace app {

// Every scene the game can open by name.
void registerScenes(platform::Engine& engine);

}  // namespace app
