#pragma once

namespace platform {
class World;
}

namespace scenes {

// The managers that live for the whole run: hearts, score and sound. Every scene adds them, so
// any scene can be opened first; the copies that arrive with a later scene remove themselves.
void AddRunLongManagers(platform::World& world);

}  // namespace scenes
