#pragma once

#include "platform/core/math.h"

class GameplayUIManager;
class QozAdditionalUtilities;

namespace platform {
class Entity;
class World;
}  // namespace platform

namespace scenes {

// The play scene's ink and colour shop: its canvas with the shop button beside the ink swatch,
// the colour-and-ink window, its confirm window and its alert window, each under a hidden
// parent, and the extras panel that slides them. `defaultPen` is the colour a new player draws
// with. Returns the extras panel, for the end screen's medals and extra offer.
QozAdditionalUtilities& AddShopWindows(platform::World& world, platform::Color defaultPen);

// Puts the gold and silver medals and the extra rewarded-ad offer on a win screen, wired to
// `extras`; the offer asks `screens` for its ad when one is given.
void AddWinExtras(platform::Entity& winScreen, QozAdditionalUtilities& extras,
                  GameplayUIManager* screens);

}  // namespace scenes
