#pragma once

#include <string_view>

namespace platform {
class World;
}

namespace scenes {

inline constexpr std::string_view kUIGallerySceneName = "UIGallery";

// "UIGallery": every control of the UI toolkit on one screen, usable with the mouse: buttons, a
// slider with meters, a paging scroll view over a grid, a tweened menu, a panel that pops in and
// out, the colour picker and both kinds of alert.
void buildUIGalleryScene(platform::World& world);

}  // namespace scenes
