// Every shipped level shows the player all of itself: each piece inside the view and below the
// top bar, and no hazard hidden under the ad banner at the bottom of a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../headless_systems.h"
#include "../platform/storage/temp_folder.h"
#include "app/scene_registry.h"
#include "gameplay/ball_controller.h"
#include "gameplay/game_manager.h"
#include "gameplay/tags.h"
#include "level/level_manager.h"
#include "level/obstacle_id.h"
#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/storage/storage.h"

namespace {

namespace fs = std::filesystem;
using platform::Vector2;

// The play scene's top bar covers the view above this height; its buttons take presses there.
constexpr float kTopBarBottom = 3.3f;
// A window's ad banner covers the view below this height (168 of 1920 reference pixels).
constexpr float kBannerTop = -4.125f;
// Outlines and shadows may reach this far past a piece's own edge.
constexpr float kSlack = 0.06f;

struct Extent {
  float left = INFINITY;
  float right = -INFINITY;
  float bottom = INFINITY;
  float top = -INFINITY;
};

// Where the pictures of an entity and its children are drawn, turned with them.
Extent drawnExtent(platform::Entity& piece) {
  Extent extent;
  for (platform::SpriteRenderer* sprite :
       piece.getComponentsInChildren<platform::SpriteRenderer>(false)) {
    if (!sprite->sprite()) {
      continue;
    }
    const platform::Transform& at = sprite->transform();
    Vector2 size = sprite->size();
    Vector2 pivot = sprite->sprite()->pivot();
    float angle = at.angleZ() * 3.14159265f / 180;
    float c = std::cos(angle);
    float s = std::sin(angle);
    for (float u : {-pivot.x, 1 - pivot.x}) {
      for (float v : {-pivot.y, 1 - pivot.y}) {
        float x = u * size.x;
        float y = v * size.y;
        float worldX = at.position().x + x * c - y * s;
        float worldY = at.position().y + x * s + y * c;
        extent.left = std::min(extent.left, worldX);
        extent.right = std::max(extent.right, worldX);
        extent.bottom = std::min(extent.bottom, worldY);
        extent.top = std::max(extent.top, worldY);
      }
    }
  }
  return extent;
}

int shippedLevelCount() {
  platform::test::TempFolder data;
  platform::Storage storage(data.path(), fs::path(INKWORKS_SOURCE_DIR) / "assets");
  return Inkworks::LevelManager::GetTotalLevelCount();
}

class ShippedLevelLayoutTest : public testing::TestWithParam<int> {};

TEST_P(ShippedLevelLayoutTest, EveryPieceIsInTheViewAndNoHazardHidesUnderTheBanner) {
  platform::test::TempFolder data;
  platform::Storage storage(data.path(), fs::path(INKWORKS_SOURCE_DIR) / "assets");
  platform::log::Capture quiet;
  platform::Engine engine;
  inkworks_test::addHeadlessSystems(engine);
  app::registerScenes(engine);
  Inkworks::GameManager::SetLevelLoaded(GetParam());
  ASSERT_TRUE(engine.loadSceneNow("GameScene"));
  engine.runFrame();

  platform::Camera* camera = platform::Camera::main();
  ASSERT_NE(camera, nullptr);
  const float left = camera->centre().x - camera->halfWidth() - kSlack;
  const float right = camera->centre().x + camera->halfWidth() + kSlack;
  const float bottom = camera->centre().y - camera->orthographicSize() - kSlack;

  int pieces = 0;
  for (const auto& owned : engine.world().entities()) {
    platform::Entity& piece = *owned;
    bool character = piece.getComponent<Inkworks::BallController>() != nullptr;
    if (!character && piece.getComponent<Inkworks::ObstacleId>() == nullptr) {
      continue;
    }
    ++pieces;
    SCOPED_TRACE(piece.name());
    Extent extent = drawnExtent(piece);
    EXPECT_GE(extent.left, left);
    EXPECT_LE(extent.right, right);
    EXPECT_GE(extent.bottom, bottom);
    EXPECT_LE(extent.top, kTopBarBottom + kSlack);
    if (piece.layer() == Inkworks::layers::kDead || character) {
      EXPECT_GE(extent.top, kBannerTop + 0.15f) << "a player in a window cannot see it";
    }
  }
  EXPECT_GE(pieces, 3) << "two characters and something between them";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelLayoutTest, testing::Range(1, shippedLevelCount() + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
