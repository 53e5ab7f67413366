#pragma once

#include <vector>

#include "platform/core/entity_template.h"
#include "platform/core/ref.h"

namespace platform {
class Entity;
class Rigidbody2D;
class World;
}  // namespace platform

namespace Inkworks {

struct LevelData;
class ObstacleManager;

// Puts a level's pieces on the board and holds them still until the player's first line is
// finished: characters and moving obstacles wait as kinematic bodies, then fall together.

// Each character of the level at its place, from every template whose character has its name;
// returns their bodies, held.
std::vector<platform::Ref<platform::Rigidbody2D>> PlaceCharacters(
    platform::World& world, const LevelData& level,
    const std::vector<platform::Ref<platform::EntityTemplate>>& templates);
// The characters already in the scene (the level editor places its own); returns their bodies,
// held.
std::vector<platform::Ref<platform::Rigidbody2D>> HoldSceneCharacters(platform::World& world);
// Each obstacle of the level whose id the manager knows, at its place, rotation and scale; a
// belt gets its speed and direction.
void PlaceObstacles(platform::World& world, const LevelData& level,
                    const ObstacleManager& obstacles);
// Every obstacle-tagged entity of the scene, appended to `obstacles`; those with a body that is
// not kinematic are held kinematic and appended to `held`.
void HoldObstacles(platform::World& world, std::vector<platform::Ref<platform::Entity>>& obstacles,
                   std::vector<platform::Ref<platform::Rigidbody2D>>& held);
// Lets the held pieces fall: characters still kinematic, and every held obstacle, turn dynamic.
void ReleaseCharacters(const std::vector<platform::Ref<platform::Rigidbody2D>>& characters);
void ReleaseObstacles(const std::vector<platform::Ref<platform::Rigidbody2D>>& held);

}  // namespace Inkworks
