#pragma once

#include "platform/core/math.h"

class QozAdditionalUtilities;

namespace platform {
class Entity;
class World;
}  // namespace platform

namespace scenes {

struct PlayScreens;

// The play scene's ink and colour shop: its canvas with the shop button beside the ink swatch,
// the colour-and-ink window, its confirm window and its alert window, each under a hidden
// parent, and the extras panel that slides them, which also puts the prices in the screens'
// alerts and the medals and the extra offer on their end screen. `defaultPen` is the colour a
// new player draws with.
QozAdditionalUtilities& AddShopWindows(platform::World& world, platform::Color defaultPen,
                                       const PlayScreens& screens);

}  // namespace scenes
