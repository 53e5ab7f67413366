#pragma once

namespace platform {
class World;
}  // namespace platform

class GameplayUIManager;

namespace scenes {

// The share panel under the end screen's card: the preview of the end picture or the looping
// clip, the PNG / GIF switch and the share button, the progress bar of the GIF's export and
// upload, and the blocker that keeps presses away meanwhile. Hidden until the screens show it.
void AddSharePanel(platform::World& world, GameplayUIManager& screens);

}  // namespace scenes
