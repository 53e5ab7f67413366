#pragma once

class Qoz_ColorPicker_GameScene;

namespace platform {
class World;
}

namespace scenes {

// The play scene's top bar: the ink swatch, the ink meter and the ink number, wired to the
// session's ink. The bar catches presses, so no line starts under it.
void AddInkBar(platform::World& world, Qoz_ColorPicker_GameScene& ink);

}  // namespace scenes
