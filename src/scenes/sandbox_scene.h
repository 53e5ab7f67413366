#pragma once

#include <string_view>

namespace platform {
class World;
}

namespace scenes {

inline constexpr std::string_view kSandboxSceneName = "Sandbox";

// A playground for the engine: a floor, a ramp, a few loose shapes and a pen whose strokes
// become falling bodies. The headless demo runs it.
void buildSandboxScene(platform::World& world);

}  // namespace scenes
