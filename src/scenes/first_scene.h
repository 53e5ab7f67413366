#pragma once

#include <string_view>

namespace platform {
class World;
}

namespace scenes {

inline constexpr std::string_view kFirstSceneName = "FirstScene";

// "FirstScene": where the play scene's home button lands. For now a title card with a button
// that plays the last selected level.
void buildFirstScene(platform::World& world);

}  // namespace scenes
