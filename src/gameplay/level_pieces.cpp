/*
 * Creates the pieces a level's record lists and switches their bodies between held and falling.
 * Characters and obstacles are placed first; the hold step then collects the obstacles by tag from
 * the whole scene, so it has to run after they are placed. The lists of bodies filled here belong
 * to the caller, who passes them back to the release functions when a line is finished. Holding
 * means kinematic, releasing means dynamic.
 */
#include "gameplay/level_pieces.h"

#include "gameplay/ball_controller.h"
#include "gameplay/conveyor_controller.h"
#include "gameplay/tags.h"
#include "level/level_data.h"
#include "level/obstacle_manager.h"
#include "platform/core/entity.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"

namespace Inkworks {

using platform::Ref;
using platform::Rigidbody2D;

std::vector<Ref<Rigidbody2D>> PlaceCharacters(
    platform::World& world, const LevelData& level,
    const std::vector<Ref<platform::EntityTemplate>>& templates) {
  std::vector<Ref<Rigidbody2D>> bodies;
  // Names and positions are paired by index, and the shorter list decides: three names with two
  // positions place two characters.
  for (size_t i = 0; i < level.ballsName.size() && i < level.ballsPosition.size(); ++i) {
    platform::Vector3 at{level.ballsPosition[i].x, level.ballsPosition[i].y, 0};
    for (const auto& ballTemplate : templates) {
      // The name is read from the template's prototype, so nothing has to be created just to
      // compare it.
      auto* prototype =
          ballTemplate ? ballTemplate->prototype().getComponent<BallController>() : nullptr;
      if (prototype == nullptr || prototype->Nama != level.ballsName[i]) {
        continue;
      }
      // The search goes on after a match, so two templates with the same name both place a
      // character here.
      platform::Entity& ball = world.instantiate(*ballTemplate, at);
      if (auto* body = ball.getComponent<Rigidbody2D>()) {
        bodies.emplace_back(body);
      }
    }
  }
  for (const auto& body : bodies) {
    body->setBodyType(platform::BodyType::Kinematic);
  }
  return bodies;
}

std::vector<Ref<Rigidbody2D>> HoldSceneCharacters(platform::World& world) {
  std::vector<Ref<Rigidbody2D>> bodies;
  for (auto* ball : world.findObjectsOfType<BallController>()) {
    if (auto* body = ball->getComponent<Rigidbody2D>()) {
      body->setBodyType(platform::BodyType::Kinematic);
      bodies.emplace_back(body);
    }
  }
  return bodies;
}

void PlaceObstacles(platform::World& world, const LevelData& level,
                    const ObstacleManager& obstacles) {
  for (const ObstacleData& placed : level.listObstacleData) {
    // An id the manager does not know is skipped, and the rest of the level is still placed.
    const platform::EntityTemplate* obstacleTemplate = obstacles.FindObstacleTemplate(placed.id);
    if (obstacleTemplate == nullptr) {
      continue;
    }
    platform::Entity& obstacle = world.instantiate(
        *obstacleTemplate, {placed.position.x, placed.position.y, 0}, placed.rotation);
    obstacle.transform().setLocalScale({placed.scale.x, placed.scale.y, 0});
    // Speed and direction matter only to belts; other obstacles carry them in the record unused.
    if (auto* conveyor = obstacle.getComponent<ConveyorController>()) {
      conveyor->rotateSpeed = placed.rotatingSpeed;
      conveyor->rotateDirection = placed.rotateDirection;
    }
  }
}

// Both lists are appended to, not cleared, so a second call on the same lists would enter the
// scene's obstacles twice.
void HoldObstacles(platform::World& world, std::vector<Ref<platform::Entity>>& obstacles,
                   std::vector<Ref<Rigidbody2D>>& held) {
  for (auto* obstacle : world.findAllWithTag(tags::kObstacle)) {
    obstacles.emplace_back(obstacle);
    auto* body = obstacle->getComponent<Rigidbody2D>();
    // Obstacles that are kinematic by design must stay out of `held`, because ReleaseObstacles
    // turns everything in it dynamic. The type therefore has to be tested before it is changed.
    if (body != nullptr && body->bodyType() != platform::BodyType::Kinematic) {
      held.emplace_back(body);
      body->setBodyType(platform::BodyType::Kinematic);
    }
  }
}

// Runs after each finished line, not just the first; bodies that are already dynamic are left
// alone.
void ReleaseCharacters(const std::vector<Ref<Rigidbody2D>>& characters) {
  for (const auto& body : characters) {
    if (body && body->bodyType() == platform::BodyType::Kinematic) {
      body->setBodyType(platform::BodyType::Dynamic);
    }
  }
}

// Does not look at the current type: it relies on `held` containing just the bodies that
// HoldObstacles switched.
void ReleaseObstacles(const std::vector<Ref<Rigidbody2D>>& held) {
  for (const auto& body : held) {
    if (body) {
      body->setBodyType(platform::BodyType::Dynamic);
    }
  }
}

}  // namespace Inkworks
