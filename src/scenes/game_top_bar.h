#pragma once

class Qoz_ColorPicker_GameScene;

namespace platform {
class World;
}

namespace scenes {

// The play scene's top bar: the ink swatch, the ink meter and the ink number, wired to the
// session's ink. It holds no control, so a stroke may start on it.
void AddInkBar(platform::World& world, Qoz_ColorPicker_GameScene& ink);

}  // namespace scenes
