/*
 * Checks that an ObstacleManager finds templates by exact name, in list order, and gives null when
 * no entry matches.
 */
#include "level/obstacle_manager.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace Inkworks {
namespace {

TEST(ObstacleManagerTest, FindsTheFirstTemplateBearingTheExactName) {
  platform::Engine engine;
  platform::World& world = engine.world();
  // The templates are never instantiated here, so an empty builder is enough.
  auto noParts = [](platform::Entity&) {};
  platform::EntityTemplate& wall = world.createTemplate("Wall", noParts);
  platform::EntityTemplate& firstBox = world.createTemplate("Box", noParts);
  platform::EntityTemplate& secondBox = world.createTemplate("Box", noParts);
  auto& manager = world.createEntity("obstacles").addComponent<ObstacleManager>();
  // The order of this list decides between the two templates named "Box": firstBox stands ahead of
  // secondBox and must win.
  manager.obstacles = {&wall, &firstBox, &secondBox};

  EXPECT_EQ(manager.FindObstacleTemplate("Wall"), &wall);
  EXPECT_EQ(manager.FindObstacleTemplate("Box"), &firstBox);
  // The play scene compares names as they are.
  EXPECT_EQ(manager.FindObstacleTemplate("Box "), nullptr);
  EXPECT_EQ(manager.FindObstacleTemplate("box"), nullptr);
  EXPECT_EQ(manager.FindObstacleTemplate("Spike"), nullptr);
}

}  // namespace
}  // namespace Inkworks
