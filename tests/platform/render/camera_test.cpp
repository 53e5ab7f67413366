#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace platform {
namespace {

constexpr float kTolerance = 1e-4f;

void expectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  Camera& addCamera(const char* name, Vector3 position = {}) {
    Entity& entity = engine_.world().createEntity(name);
    entity.transform().setPosition(position);
    return entity.addComponent<Camera>();
  }

  Engine engine_;
};

struct ScreenPoint {
  Vector2 screen;
  Vector3 world;
};

TEST_F(CameraTest, ReferenceScreenCornersAndCentreMeetTheVisibleWorld) {
  Camera& camera = addCamera("camera");
  const ScreenPoint points[] = {
      {{0, 0}, {-2.8125f, -5}},   {{1080, 1920}, {2.8125f, 5}}, {{540, 960}, {0, 0}},
      {{1080, 0}, {2.8125f, -5}}, {{0, 1920}, {-2.8125f, 5}},   {{270, 1440}, {-1.40625f, 2.5f}},
  };
  for (const ScreenPoint& point : points) {
    SCOPED_TRACE(testing::Message() << point.screen.x << ", " << point.screen.y);
    expectNear(camera.screenToWorld(point.screen), point.world);
    Vector2 back = camera.worldToScreen(point.world);
    EXPECT_NEAR(back.x, point.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, point.screen.y, 1e-2f);
    expectNear(camera.worldToViewport(point.world),
               {point.screen.x / 1080, point.screen.y / 1920, 0});
  }
}

TEST_F(CameraTest, EntityPositionPansAndOrthographicSizeZooms) {
  Camera& camera = addCamera("camera", {3, 1, -10});
  camera.setOrthographicSize(10);
  expectNear(camera.screenToWorld({540, 960}), {3, 1, 0});
  expectNear(camera.screenToWorld({0, 0}), {3 - 5.625f, 1 - 10, 0});
  expectNear(camera.worldToViewport({3 + 5.625f, 1 + 10, 0}), {1, 1, 0});
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstEnabledOne) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = addCamera("first");
  Camera& second = addCamera("second");
  EXPECT_EQ(Camera::main(), &first);

  second.entity().setTag("MainCamera");
  EXPECT_EQ(Camera::main(), &second);

  second.setEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  first.entity().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform
