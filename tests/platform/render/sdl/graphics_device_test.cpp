#include "platform/render/sdl/graphics_device.h"

#include <gtest/gtest.h>

#include "../headless_scene.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace platform {
namespace {

using test::HeadlessScene;
using test::solidSprite;

TEST(GraphicsDeviceTest, TexturesOfDroppedSpritesAreFreed) {
  HeadlessScene scene;
  Entity& entity = scene.world().createEntity("sprite");
  SpriteRenderer& sprite =
      entity.addComponent<SpriteRenderer>(solidSprite(8, 8, Color{1, 0, 0, 1}));
  scene.frame();
  EXPECT_EQ(scene.renderer().device().textureCount(), 1u);
  sprite.setSprite(solidSprite(8, 8, Color{0, 0, 1, 1}));
  scene.frame();
  EXPECT_EQ(scene.renderer().device().textureCount(), 1u);
  sprite.setSprite(nullptr);
  scene.frame();
  EXPECT_EQ(scene.renderer().device().textureCount(), 0u);
}

}  // namespace
}  // namespace platform
