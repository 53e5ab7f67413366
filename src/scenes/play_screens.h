#pragma once

class GameplayUIManager;

namespace Inkworks {
class GameManager;
}

namespace platform {
class Entity;
class World;
}  // namespace platform

namespace platform::ui {
class Label;
}

namespace scenes {

// What the play scene's screens hand to the parts that dress them further.
struct PlayScreens {
  GameplayUIManager& manager;
  // The alert texts that a price is written in front of.
  platform::ui::Label& hintAlertText;
  platform::ui::Label& retryAlertText;
  // Empty holders on the end screen's card: a medal, and an extra offer under the buttons.
  platform::Entity& medalHolder;
  platform::Entity& offerHolder;
};

// The play scene's screens around a level, wired to the session: the status row under the ink
// bar (level, hearts, hint, restart, the rewarded-ad offer), the end screen in its win and loss
// variants, and the hint, retry and heart-shortage alerts.
PlayScreens AddPlayScreens(platform::World& world, Inkworks::GameManager& session);

}  // namespace scenes
