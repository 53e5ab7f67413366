#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "physics_fixture.h"

namespace platform::test {
namespace {

// The two ways a line's boxes come to its body: enabled under it once it is there, or there
// first, each a static collider of its own, and gathered by it.
enum class Join { BodyFirst, BoxesFirst };

struct Drop {
  float mass = 0;
  std::vector<float> poses;  // every entity's position and rotation after the fall
};

// A bent line of boxes joins its body, in a collider batch or box by box, and falls onto a
// floor for a second.
Drop dropLine(Join join, bool batched) {
  Engine engine;
  engine.addSystem(std::make_unique<Physics2D>());
  World& world = engine.world();
  world.createEntity("Floor").addComponent<BoxCollider2D>().setSize({30, 1});
  Entity& line = world.createEntity("Line");
  line.transform().setPosition({-2, 4, 0});
  std::vector<BoxCollider2D*> boxes;
  for (int i = 0; i < 30; ++i) {
    auto step = static_cast<float>(i);
    Entity& segment = line.createChild("Segment");
    segment.transform().setLocalPosition({step * 0.2f, 0.01f * step * step, 0});
    segment.transform().setAngleZ(step * 5 - 40);
    auto& box = segment.addComponent<BoxCollider2D>();
    box.setSize({0.25f, 0.1f});
    box.setEnabled(join == Join::BoxesFirst);
    boxes.push_back(&box);
  }
  std::optional<Physics2D::ColliderBatch> batch;
  if (batched) {
    batch.emplace();
  }
  auto& body = line.addComponent<Rigidbody2D>();
  body.setUseAutoMass(true);
  for (BoxCollider2D* box : boxes) {
    box->setEnabled(true);
  }
  batch.reset();
  Drop drop{.mass = body.mass(), .poses = {}};
  engine.runFrames(60);
  for (const auto& entity : world.entities()) {
    Vector3 p = entity->transform().position();
    Quaternion q = entity->transform().rotation();
    drop.poses.insert(drop.poses.end(), {p.x, p.y, q.z, q.w});
  }
  return drop;
}

TEST(ColliderBatchTest, ALineJoinedInABatchWeighsAndFallsBitForBitAsOneJoinedBoxByBox) {
  for (Join join : {Join::BodyFirst, Join::BoxesFirst}) {
    SCOPED_TRACE(join == Join::BodyFirst ? "body first" : "boxes first");
    Drop byBox = dropLine(join, false);
    Drop batched = dropLine(join, true);
    EXPECT_NEAR(batched.mass, 30 * 0.25f * 0.1f, 1e-5f);
    EXPECT_EQ(batched.mass, byBox.mass);
    ASSERT_EQ(batched.poses.size(), byBox.poses.size());
    EXPECT_EQ(
        std::memcmp(batched.poses.data(), byBox.poses.data(), batched.poses.size() * sizeof(float)),
        0);
    EXPECT_LT(batched.poses[4 + 1], 3) << "the line fell";
  }
}

TEST_F(PhysicsTest, AMassWaitsForTheOutermostBatchAndBodiesMayLeaveMeanwhile) {
  Rigidbody2D* body = nullptr;
  {
    Physics2D::ColliderBatch outer;
    {
      Physics2D::ColliderBatch inner;
      // A lone collider's body comes and goes while the batch has it in hand.
      entityAt("Lone", {3, 0}).addComponent<BoxCollider2D>().setEnabled(false);
      Entity& box = entityAt("Box", {0, 5});
      body = &box.addComponent<Rigidbody2D>();
      body->setUseAutoMass(true);
      box.addComponent<BoxCollider2D>();
    }
    EXPECT_EQ(body->mass(), 0);
  }
  EXPECT_EQ(physics.bodyCount(), 1u);
  EXPECT_NEAR(body->mass(), 1, 1e-6f);
}

}  // namespace
}  // namespace platform::test
