#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/display.h"
#include "platform/render/image.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform::test {

inline constexpr Color kPaper{1, 1, 1, 1};

// An engine drawing headless, with a main camera on the default view. At the default 270 x 480
// output one world unit is 48 pixels and the world origin is pixel (135, 240).
class HeadlessScene {
 public:
  static constexpr float kPixelsPerUnit = 48;

  explicit HeadlessScene(int width = 270, int height = 480) {
    std::string error;
    auto display = createDisplay({.headless = true, .width = width, .height = height}, &error);
    EXPECT_TRUE(display) << error;
    renderer_ = &engine_.addSystem(std::make_unique<Renderer>(std::move(display)));
    Entity& cameraEntity = engine_.world().createEntity("Main Camera");
    cameraEntity.setTag(kMainCameraTag);
    camera_ = &cameraEntity.addComponent<Camera>();
    camera_->setBackgroundColor(kPaper);
  }

  Engine& engine() { return engine_; }
  World& world() { return engine_.world(); }
  Renderer& renderer() { return *renderer_; }
  Camera& camera() { return *camera_; }

  // Runs a frame and returns what it drew.
  Image frame() {
    engine_.runFrame();
    return renderer_->captureScreen();
  }

 private:
  Engine engine_;
  Renderer* renderer_ = nullptr;
  Camera* camera_ = nullptr;
};

// The target pixel of a world point at the default output.
inline Vector2 pixelOf(Vector2 world) {
  return {135 + world.x * HeadlessScene::kPixelsPerUnit,
          240 - world.y * HeadlessScene::kPixelsPerUnit};
}

inline Color pixelAt(const Image& image, Vector2 pixel) {
  return image.pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

inline std::string describe(Color c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

// Whether two colours agree to within `tolerance` per channel.
inline ::testing::AssertionResult colorNear(Color actual, Color expected,
                                            float tolerance = 3 / 255.0f) {
  bool close = std::abs(actual.r - expected.r) <= tolerance &&
               std::abs(actual.g - expected.g) <= tolerance &&
               std::abs(actual.b - expected.b) <= tolerance &&
               std::abs(actual.a - expected.a) <= tolerance;
  if (close) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << describe(actual) << " is not " << describe(expected);
}

inline std::shared_ptr<const Sprite> solidSprite(int width, int height, Color color,
                                                 Vector2 pivot = {0.5f, 0.5f}) {
  return Sprite::fromImage(Image(width, height, color), Sprite::kDefaultPixelsPerUnit, pivot);
}

}  // namespace platform::test
