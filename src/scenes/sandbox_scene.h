#pragma once

namespace platform {
class World;
}

namespace scenes {

// A playground for the engine: a floor, a ramp, a few loose shapes and a pen whose strokes
// become falling bodies. The headless demo runs it.
void buildSandboxScene(platform::World& world);

}  // namespace scenes
