/*
 * Pins the camera's coordinate conversions and the choice made by the static Camera::main(). The
 * conversion tests work on a 1080 x 1920 reference screen with its origin at the bottom left. The
 * lookup tests ask for the main camera, change the world and ask again, so an answer remembered
 * from an earlier call has to be dropped. Camera::main() takes no engine, so a test that builds
 * its own relies on the cameras of earlier engines being gone.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The default view is 10 units high, so one unit spans 1920 / 10 = 192 reference pixels and the
// width is 1080 / 192 = 5.625 units. Screen point (270, 1440) is then x = 270 / 192 - 2.8125 =
// -1.40625 and y = 1440 / 192 - 5 = 2.5.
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
    // Looser than kTolerance because an error in world units grows 192 times on the way to pixels.
    EXPECT_NEAR(back.x, point.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, point.screen.y, 1e-2f);
    expectNear(camera.worldToViewport(point.world),
               {point.screen.x / 1080, point.screen.y / 1920, 0});
  }
}

TEST_F(CameraTest, EntityPositionPansAndOrthographicSizeZooms) {
  Camera& camera = addCamera("camera", {3, 1, -10});
  // The size is half the visible height: 10 gives 10 units up and down and 10 * 1080 / 1920 =
  // 5.625 to each side of the camera's (3, 1). Its z of -10 must not leak into the results, which
  // lie on z = 0.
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

  second.entity().setTag(kMainCameraTag);
  EXPECT_EQ(Camera::main(), &second);

  second.setEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  // The tagged camera is still disabled here, so switching off the other one's entity leaves no
  // candidate.
  first.entity().setActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

// Two cameras, the tagged one main and already looked up; then a change mid-scene.
struct MainCameraChange {
  const char* what;
  // A plain function pointer, so the cases cannot capture and get what they need as arguments.
  // Either camera may be destroyed by the call, so the references must not be used after it.
  void (*change)(Engine& engine, Camera& untagged, Camera& tagged);
  const char* expectedMain;  // the entity's name, or "" for none
};

TEST(MainCameraCacheTest, FollowsChangesMadeAfterTheLookup) {
  const MainCameraChange changes[] = {
      {"tagged camera destroyed now",
       [](Engine& engine, Camera&, Camera& tagged) {
         engine.world().destroyImmediate(tagged.entity());
       },
       "untagged"},
      {"tagged camera destroyed at the end of the frame",
       [](Engine& engine, Camera&, Camera& tagged) {
         // Removal waits for the end of the frame, so a frame has to run before the lookup is
         // repeated.
         engine.world().destroy(tagged.entity());
         engine.runFrame();
       },
       "untagged"},
      {"tagged camera component destroyed",
       [](Engine& engine, Camera&, Camera& tagged) {
         // Only the component goes; the entity keeps its tag, so a tag without a camera must not
         // win.
         engine.world().destroy(tagged);
         engine.runFrame();
       },
       "untagged"},
      {"tagged camera re-tagged",
       [](Engine&, Camera&, Camera& tagged) { tagged.entity().setTag("Untagged"); }, "untagged"},
      {"the earlier camera tagged too",
       [](Engine&, Camera& untagged, Camera&) { untagged.entity().setTag(kMainCameraTag); },
       "untagged"},
      {"tagged camera disabled", [](Engine&, Camera&, Camera& tagged) { tagged.setEnabled(false); },
       "untagged"},
      {"tagged camera moved under an inactive parent",
       [](Engine& engine, Camera&, Camera& tagged) {
         // The camera and its entity are not switched off themselves; they drop out only through
         // the parent.
         Entity& hidden = engine.world().createEntity("hidden");
         hidden.setActive(false);
         tagged.transform().setParent(&hidden.transform(), false);
       },
       "untagged"},
      {"every camera deactivated",
       [](Engine&, Camera& untagged, Camera& tagged) {
         untagged.entity().setActive(false);
         tagged.entity().setActive(false);
       },
       ""},
      {"a new scene with its own camera",
       [](Engine& engine, Camera&, Camera&) {
         // The new camera has no tag and comes last, so it can be main only if both old cameras
         // went with their scene.
         engine.registerScene(
             "Next", [](World& world) { world.createEntity("next").addComponent<Camera>(); });
         engine.loadSceneNow("Next");
       },
       "next"},
  };
  for (const MainCameraChange& change : changes) {
    SCOPED_TRACE(change.what);
    Engine engine;
    Camera& untagged = engine.world().createEntity("untagged").addComponent<Camera>();
    Entity& taggedEntity = engine.world().createEntity("tagged");
    taggedEntity.setTag(kMainCameraTag);
    Camera& tagged = taggedEntity.addComponent<Camera>();
    // This is the lookup that the change must outdate. Without it the call below would be the
    // first one and prove nothing about a remembered answer.
    ASSERT_EQ(Camera::main(), &tagged);

    change.change(engine, untagged, tagged);
    Camera* main = Camera::main();
    EXPECT_EQ(main ? main->entity().name() : "", change.expectedMain);
  }
}

// Notes the main camera as it wakes and each time it turns on.
class MainCameraReader : public Component {
 public:
  // One entry per callback, "" when there was no main camera; the first activation adds two, one
  // from awake and one from onEnable.
  std::vector<std::string> seen;

 private:
  void note() {
    Camera* main = Camera::main();
    seen.push_back(main ? main->entity().name() : "");
  }
  void awake() override { note(); }
  void onEnable() override { note(); }
};

TEST(MainCameraCacheTest, AComponentWakingBeforeACameraOfItsSceneAlreadySeesIt) {
  Engine engine;
  // Asked while no camera exists, so that a remembered null would show in the reader's entries.
  EXPECT_EQ(Camera::main(), nullptr);
  MainCameraReader* reader = nullptr;
  engine.registerScene("Menu", [&reader](World& world) {
    // Made before the camera, so its callbacks have to wait until the whole builder has run; run
    // at once, they would note "".
    reader = &world.createEntity("reader").addComponent<MainCameraReader>();
    world.createEntity("camera").addComponent<Camera>();
  });
  engine.loadSceneNow("Menu");
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"camera", "camera"}));
}

TEST(MainCameraCacheTest, AComponentTurningOnBeforeACameraBelowItAlreadySeesIt) {
  Engine engine;
  engine.world().createEntity("untagged").addComponent<Camera>();
  Entity& holder = engine.world().createEntity("holder");
  holder.setActive(false);
  // Neither callback may run while the holder is inactive: an early one would leave "untagged" in
  // the list.
  auto& reader = holder.addComponent<MainCameraReader>();
  Entity& tagged = holder.createChild("tagged");
  tagged.setTag(kMainCameraTag);
  tagged.addComponent<Camera>();
  ASSERT_EQ(Camera::main()->entity().name(), "untagged");

  // This brings in the camera on the child too, and the reader on the parent must see it from its
  // first callback on.
  holder.setActive(true);
  EXPECT_EQ(reader.seen, (std::vector<std::string>{"tagged", "tagged"}));
}

}  // namespace
}  // namespace platform
