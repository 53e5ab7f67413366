/*
 * Plays one scene twice, each time in a new engine, and requires every recorded position and
 * rotation to match to the last bit. The scene piles tilted boxes on a floor and drops a
 * many-piece line and a ball on them, so that many contacts have to be solved. A result that
 * depended on anything left over from the first run could show up as a difference.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigidbody2d.h"

namespace platform::test {
namespace {

// The creation order matters to the test at the end, which finds the line by its index: the floor
// is 0, the boxes are 1 to 12 and the line is 13.
void buildScene(World& world) {
  world.createEntity("Floor").addComponent<BoxCollider2D>().setSize({30, 1});
  for (int i = 0; i < 12; ++i) {
    Entity& box = world.createEntity("Box");
    // Integer division gives three rows of four. Box 5, for example, is in row 1, column 1, at x =
    // 1.1 - 2 + 0.3 = -0.6 and y = 2, turned by 35 degrees.
    int rowIndex = i / 4;
    float row = static_cast<float>(rowIndex);
    box.transform().setPosition({static_cast<float>(i % 4) * 1.1f - 2 + row * 0.3f, 1 + row, 0});
    box.transform().setAngleZ(static_cast<float>(i) * 7);
    box.addComponent<Rigidbody2D>();
    box.addComponent<BoxCollider2D>().setSize({1, 0.8f});
  }
  // A drawn line: a bent stroke of thin segments under one body, dropped on the pile.
  Entity& line = world.createEntity("Line");
  line.transform().setPosition({-3, 6, 0});
  auto& body = line.addComponent<Rigidbody2D>();
  body.setUseAutoMass(true);
  Vector2 at{0, 0};
  for (int i = 0; i < 20; ++i) {
    Entity& segment = line.createChild("Segment");
    float angle = static_cast<float>(i) * 4 - 30;
    Vector2 step{0.3f * std::cos(angle * kDegToRad), 0.3f * std::sin(angle * kDegToRad)};
    // A box is centred on its entity, so the segment sits half a step on from the end of the last
    // one; moving on by the whole step then joins the pieces end to end, at angles from -30 to 46
    // degrees.
    segment.transform().setLocalPosition(Vector3(at + step * 0.5f));
    segment.transform().setAngleZ(angle);
    segment.addComponent<BoxCollider2D>().setSize({0.3f, 0.1f});
    at += step;
  }
  world.createEntity("Ball").addComponent<Rigidbody2D>().entity().addComponent<CircleCollider2D>();
  world.find("Ball")->transform().setPosition({1, 8, 0});
}

std::vector<float> runAndRecord() {
  Engine engine;
  engine.addSystem(std::make_unique<Physics2D>());
  buildScene(engine.world());
  engine.runFrames(300);
  std::vector<float> poses;
  for (const auto& entity : engine.world().entities()) {
    Vector3 p = entity->transform().position();
    Quaternion q = entity->transform().rotation();
    // Seven floats for each entity, so entity n has its y at 7n + 1; for the line that is 92.
    poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return poses;
}

TEST(PhysicsDeterminismTest, SameSceneTwiceGivesBitIdenticalTransforms) {
  std::vector<float> first = runAndRecord();
  std::vector<float> second = runAndRecord();
  ASSERT_EQ(first.size(), second.size());
  // Comparing bytes is stricter than comparing floats: it tells 0 from -0.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  // Something did move: the line fell from y = 6.
  EXPECT_NE(first[7 * 13 + 1], 6.0f);
}

}  // namespace
}  // namespace platform::test
