#pragma once

namespace platform {
class World;
}

namespace scenes {

// The managers that live for the whole run: hearts, score, sound and the services. Every scene
// adds them, so any scene can be opened first; the copies that arrive with a later scene remove
// themselves. The back button's handler comes with them, one per scene.
struct RunLongManagersDef {
  // Whether the ads show their banner when the run starts in this scene.
  bool showBannerAd = true;
};
void AddRunLongManagers(platform::World& world, const RunLongManagersDef& def = {});

}  // namespace scenes
