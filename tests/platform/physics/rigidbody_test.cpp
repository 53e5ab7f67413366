/*
 * Checks how bodies and colliders follow changes made while they exist: to body type, mass,
 * friction, transforms, enabled state and place in the hierarchy. A test builds a small scene,
 * makes the change, usually runs some frames, and reads the result from the velocity, mass,
 * transform or a raycast. A frame advances physics by 1/60 s, which the expected numbers build on.
 * Gravity is switched off where it would blur a force or a geometric check. The last tests cover
 * an engine without physics and bodies that outlive a scene.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/core/log.h"

namespace platform::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, KinematicKeepsTheVelocityAndIgnoresGravity) {
  Rigidbody2D& body = dynamicBox("Box", {0, 10});
  body.addForce({0, -500});  // a force too: kinematic bodies ignore it
  engine.runFrames(10);
  Vector2 falling = body.velocity();
  // The body must already be falling fast, or keeping its velocity would prove nothing.
  ASSERT_LT(falling.y, -1);

  body.setBodyType(BodyType::Kinematic);
  EXPECT_EQ(body.velocity(), falling);
  float start = y(body);
  body.addForce({0, -500});
  engine.runFrames(30);
  EXPECT_EQ(body.velocity(), falling);
  // With gravity and the force ignored the speed is constant, so 30 frames, half a second, move it
  // by half its velocity.
  EXPECT_NEAR(y(body), start + falling.y * 0.5f, 1e-3f);

  body.setBodyType(BodyType::Dynamic);
  engine.runFrames(10);
  // Back to dynamic, gravity adds to the velocity that was kept instead of starting again from
  // rest.
  EXPECT_LT(body.velocity().y, falling.y - 1);
}

TEST_F(RigidbodyTest, SimulationOffFreezesTheBodyAndItCollidesWithNothing) {
  Rigidbody2D& frozen = dynamicBox("Frozen", {0, 0}, {4, 1});
  engine.runFrames(5);
  frozen.setSimulated(false);
  // Read after the switch, since the box had been falling until then.
  Vector3 where = frozen.transform().position();
  Rigidbody2D& dropped = ball("Ball", {0, 2});

  engine.runFrames(60);
  EXPECT_EQ(frozen.transform().position(), where);
  EXPECT_LT(y(dropped), where.y - 1);  // fell through
  // Aimed straight through the frozen box. The ball is more than 1 below by now and has a radius
  // of 0.5, so it cannot be what the ray meets.
  EXPECT_FALSE(physics.raycast({-5, where.y}, {1, 0}, 10));
}

struct MassCase {
  bool useAutoMass;
  Vector2 size;
  float density;
  // With automatic mass this is area times density: 2 x 3 x 1 = 6, or 2 x 2 x 0.5 = 2. Otherwise
  // it is the 2 set by hand, whatever the size and density.
  float expectedMass;
};

class MassTest : public PhysicsTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(MassTest, ForceAcceleratesByTheBodysMass) {
  const MassCase& c = GetParam();
  physics.setGravity({0, 0});
  Rigidbody2D& body = dynamicBox("Box", {0, 0}, c.size);
  body.setUseAutoMass(c.useAutoMass);
  // Set in the automatic cases too, where the mass worked out from the shapes has to win over it.
  body.setMass(2);
  // Changed once the collider is on the body, so an automatic mass has to be worked out again.
  body.getComponent<BoxCollider2D>()->setDensity(c.density);

  body.addForce({60, 0});
  engine.runFrame();
  EXPECT_NEAR(body.mass(), c.expectedMass, 1e-4f);
  // The 60 cancels the 1/60 s, leaving 1/m: a mass of 6 gives about 0.167.
  EXPECT_NEAR(body.velocity().x, 1.0f / c.expectedMass, 1e-4f);  // F/m over 1/60 s
}

INSTANTIATE_TEST_SUITE_P(Masses, MassTest,
                         ::testing::Values(MassCase{false, {1, 1}, 1, 2},
                                           MassCase{false, {4, 4}, 3, 2},
                                           MassCase{true, {2, 3}, 1, 6},
                                           MassCase{true, {2, 2}, 0.5f, 2}));

TEST_F(RigidbodyTest, DisabledColliderAddsNoMassAndIsNotHitByRays) {
  physics.setGravity({0, 0});
  Rigidbody2D& body = dynamicBox("Body", {0, 0});
  body.setUseAutoMass(true);
  auto& second = body.entity().addComponent<BoxCollider2D>();
  second.setSize({2, 1});
  // The offset puts this collider at x from 2 to 4, away from the first, so a ray straight down at
  // x = 3 can meet nothing else.
  second.setOffset({3, 0});
  // 1 x 1 for the first box and 2 x 1 for the second, at the density they start with.
  ASSERT_NEAR(body.mass(), 3, 1e-4f);

  second.setEnabled(false);
  // No frame is run in this test: switching a collider off or on must change the mass and the
  // rays' answers at once.
  EXPECT_NEAR(body.mass(), 1, 1e-4f);
  EXPECT_FALSE(physics.raycast({3, 5}, {0, -1}, 10));

  second.setEnabled(true);
  EXPECT_NEAR(body.mass(), 3, 1e-4f);
  auto hit = physics.raycast({3, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &second);
}

TEST_F(RigidbodyTest, FrictionSetWhileTouchingGripsAtOnce) {
  wall("Ground", {0, -0.5f}, {100, 1});
  Rigidbody2D& slider = dynamicBox("Slider", {0, 0.5f});
  auto& box = *slider.getComponent<BoxCollider2D>();
  box.setFriction(0);
  // The box starts exactly on the ground's top at 0; these frames let the contact form while there
  // is no friction.
  engine.runFrames(10);
  slider.setVelocity({5, 0});
  engine.runFrames(10);
  ASSERT_GT(slider.velocity().x, 4.9f);  // frictionless, it slides on

  // The contact began without friction; it must take the new value, not keep the old mix.
  box.setFriction(1);
  engine.runFrames(60);
  // Nearly at rest after a second, where the old mix would have left it sliding at about 5.
  EXPECT_LT(slider.velocity().x, 0.1f);
}

class ChildColliderTest : public PhysicsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChildColliderTest, ChildCollidersJoinTheParentsBodyWhicheverCameFirst) {
  bool rigidbodyFirst = GetParam();
  // The quarter turn makes the children's local x point upwards, so the segments are centred at
  // heights 5 + 1 = 6 and 5 + 3 = 8.
  Entity& line = entityAt("Line", {0, 5}, 90);
  Rigidbody2D* body = rigidbodyFirst ? &line.addComponent<Rigidbody2D>() : nullptr;
  std::vector<Entity*> segments;
  for (int i = 0; i < 2; ++i) {
    Entity& segment = line.createChild("Segment" + std::to_string(i));
    segment.transform().setLocalPosition({1.0f + 2.0f * static_cast<float>(i), 0, 0});
    segment.addComponent<BoxCollider2D>().setSize({2, 0.5f});
    segments.push_back(&segment);
  }
  if (!rigidbodyFirst) {
    // Without a Rigidbody2D above them, the two colliders each have a static body of their own;
    // adding one to the parent must gather both into a single body.
    EXPECT_EQ(physics.bodyCount(), 2u);
    body = &line.addComponent<Rigidbody2D>();
  }
  body->setUseAutoMass(true);

  EXPECT_EQ(physics.bodyCount(), 1u);
  // Two segments of 2 x 0.5 weigh 1 each.
  EXPECT_NEAR(body->mass(), 2, 1e-4f);
  // Turned 90 degrees, the segments stand above the line's origin.
  auto hit = physics.raycast({-5, 8}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, segments[1]);
  EXPECT_EQ(hit->rigidbody, body);
  // Turned upright, the upper segment is 0.5 wide, so its left face is at -0.25, which is 4.75
  // from -5.
  EXPECT_NEAR(hit->distance, 4.75f, 1e-4f);

  engine.runFrames(10);
  EXPECT_LT(y(*body), 5);
  // The line falls without turning, so the segment stays 3 above the parent's origin.
  EXPECT_NEAR(segments[1]->transform().position().y, y(*body) + 3, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Orders, ChildColliderTest, ::testing::Bool());

TEST_F(RigidbodyTest, SettingTheTransformTeleportsTheBody) {
  wall("Floor", {0, 0}, {20, 1});
  Rigidbody2D& body = dynamicBox("Box", {0, 1.01f});
  engine.runFrames(120);
  // It has to be asleep first, or the fall at the end would not show that being moved wakes a
  // body.
  ASSERT_FALSE(body.isAwake());

  body.transform().setPosition({5, 10, 3});
  engine.runFrame();
  EXPECT_NEAR(body.transform().position().x, 5, 1e-4f);
  // The looser tolerance leaves room for one frame of falling.
  EXPECT_NEAR(y(body), 10, 0.01f);
  EXPECT_EQ(body.transform().position().z, 3);  // physics keeps z
  engine.runFrames(30);
  EXPECT_LT(y(body), 9);  // woke and falls from there
}

TEST_F(RigidbodyTest, MovedStaticColliderIsFoundWhereItWent) {
  auto& box = wall("Wall", {0, 0}, {1, 1});
  box.transform().setPosition({10, 0, 0});
  engine.runFrame();
  // The old place must be empty as well: a collider left behind there would still be hit.
  EXPECT_FALSE(physics.raycast({0, 5}, {0, -1}, 10));
  auto hit = physics.raycast({10, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);
}

TEST_F(RigidbodyTest, ChildColliderMovedOrScaledWithinItsBodyIsRebuilt) {
  physics.setGravity({0, 0});
  Entity& line = entityAt("Line", {0, 0});
  line.addComponent<Rigidbody2D>();
  Entity& segment = line.createChild("Segment");
  segment.addComponent<BoxCollider2D>();

  segment.transform().setLocalPosition({4, 0, 0});
  segment.transform().setLocalScale({1, 3, 1});
  engine.runFrame();
  auto hit = physics.raycast({4, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  // Scaled to a height of 3, the box has its top at 1.5, which is 3.5 below the start of the ray.
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
  EXPECT_EQ(physics.bodyCount(), 1u);

  // Deeper down, frames later: a move anywhere below the body reaches its shapes.
  Entity& tip = segment.createChild("Tip");
  tip.addComponent<BoxCollider2D>();
  engine.runFrames(3);
  // The parent is at x = 4, so a local -4 puts the tip at world x = 0. It inherits the scale of 3
  // in height, which again puts its top at 1.5.
  tip.transform().setLocalPosition({-4, 0, 0});
  engine.runFrame();
  hit = physics.raycast({0, 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3.5f, 1e-4f);
}

TEST(PhysicsSystemTest, ComponentsWithoutAPhysicsSystemWarnOnceAndDoNothing) {
  Engine engine;
  log::Capture capture;
  Entity& entity = engine.world().createEntity("Box");
  auto& body = entity.addComponent<Rigidbody2D>();
  entity.addComponent<BoxCollider2D>();
  // Switching the body off and on gives it a second chance to warn, and the warning must not be
  // repeated.
  body.setEnabled(false);
  body.setEnabled(true);
  engine.runFrames(3);
  EXPECT_EQ(entity.transform().position(), Vector3());
  EXPECT_FALSE(body.isAwake());
  EXPECT_TRUE(capture.contains("Rigidbody2D of 'Box' has no physics"));
  EXPECT_TRUE(capture.contains("collider of 'Box' has no physics"));
  // The first and the last occurrence are at the same place, so the text appears once. Were it
  // absent, both searches would agree as well, which the earlier check for the full line rules
  // out.
  EXPECT_EQ(capture.text().find("Rigidbody2D of"), capture.text().rfind("Rigidbody2D of"));
}

TEST_F(PhysicsTest, SceneLoadStartsAFreshWorldAndWarnsOfKeptBodies) {
  engine.registerScene("Pile", [this](World&) {
    dynamicBox("A", {0, 0});
    dynamicBox("B", {0, 2});
  });
  engine.loadSceneNow("Pile");
  // Two bodies come from the scene, and this third one is marked to survive the next load.
  dynamicBox("Kept", {5, 0}).entity().keepAcrossLoads();
  ASSERT_EQ(physics.bodyCount(), 3u);

  log::Capture capture;
  engine.loadSceneNow("Pile");
  // Only the new A and B are counted: the kept entity lives on, but its body went with the old
  // physics world.
  EXPECT_EQ(physics.bodyCount(), 2u);
  EXPECT_TRUE(capture.contains("1 physics bodies were kept across a scene load"));
  engine.runFrames(3);
  // With no body left to move it, the kept entity stays where it was instead of falling.
  EXPECT_EQ(engine.world().find("Kept")->transform().position(), Vector3(5, 0, 0));
}

}  // namespace
}  // namespace platform::test
