#pragma once

namespace platform {
class Entity;
class World;
}  // namespace platform

namespace scenes {

// The first-play screen and the tutorial offer panel, over everything else of the scene. The
// first-play screen shows on the very first start only; the offer follows it (and shows at
// once on later starts) while the tutorial is pending. Returns the offer panel's entity, for
// the scene's extras panel to show again on how-to-play (QozAdditionalUtilities::tutorPlay).
platform::Entity& AddFirstPlayScreens(platform::World& world);

// The offer panel alone and hidden, over everything else, for a scene that shows it on demand
// (the play scene's how-to-play). Returns the panel's entity.
platform::Entity& AddTutorialOffer(platform::World& world);

}  // namespace scenes
