/*
 * Checks that createDisplay works headless without SDL video, draws through a window, and reports
 * a window it cannot open. Each test first names the SDL video driver, so the outcome does not
 * hang on a real screen. Where creation succeeds, the display moves into a Renderer owned by the
 * engine, and a frame runs before the screen is captured.
 */
#include "platform/render/display.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "headless_scene.h"
#include "platform/core/engine.h"
#include "platform/render/renderer.h"
#include "video_driver.h"

namespace platform {
namespace {

using test::colorNear;
using test::VideoDriver;

TEST(DisplayTest, HeadlessNeedsNoVideoAtAll) {
  VideoDriver driver("no-such-driver");
  std::string error;
  Engine engine;
  auto display = createDisplay({.headless = true, .width = 60, .height = 80}, &error);
  ASSERT_TRUE(display) << error;
  Renderer& renderer = engine.addSystem(std::make_unique<Renderer>(std::move(display)));
  engine.runFrame();
  EXPECT_EQ(renderer.captureScreen().width, 60);
  // No bit set means SDL's video subsystem is not running, even after a frame was drawn and
  // captured.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(DisplayTest, WindowDrawsTheSameFrameThroughItsOwnTarget) {
  VideoDriver driver("dummy");
  std::string error;
  Engine engine;
  // This is wider than the 9:16 picture, which fits as 400 * 9 / 16 = 225 columns and leaves 37.5
  // on each side, so column 5 below lies in the left bar.
  auto display = createDisplay({.headless = false, .width = 300, .height = 400}, &error);
  ASSERT_TRUE(display) << error;
  EXPECT_FALSE(display->headless());
  Renderer& renderer = engine.addSystem(std::make_unique<Renderer>(std::move(display)));
  engine.world().createEntity("camera").addComponent<Camera>().setBackgroundColor({0, 1, 0, 1});
  engine.runFrames(2);
  Image frame = renderer.captureScreen();
  ASSERT_EQ(frame.width, 300);
  ASSERT_EQ(frame.height, 400);
  EXPECT_TRUE(colorNear(frame.pixel(150, 200), {0, 1, 0, 1}));
  // The bar left of the picture continues the background.
  EXPECT_TRUE(colorNear(frame.pixel(5, 200), {0, 1, 0, 1}));
}

TEST(DisplayTest, AWindowWithoutADisplayIsAnErrorNotACrash) {
  VideoDriver driver("no-such-driver");
  std::string error;
  EXPECT_FALSE(createDisplay({.headless = false}, &error));
  EXPECT_NE(error.find("window"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
