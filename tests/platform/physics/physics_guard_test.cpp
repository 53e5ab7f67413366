/*
 * Feeds NaN, infinities and enormous numbers into transforms, velocities, forces, shapes and
 * queries, and checks that physics stays finite. Velocities and the constant force are corrected
 * by the time their setter returns, while poses are looked at after a frame has run. A shape that
 * is too large is refused, leaving its collider without one, and an impossible ray reports no hit.
 * Most corrections are also expected in the log, with the name of the entity concerned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "physics_fixture.h"
#include "platform/core/input_bounds.h"
#include "platform/core/log.h"

namespace platform::test {
namespace {

// Box2D asserts on every one of these values, so an unguarded case aborts the whole test run.
using PhysicsGuardTest = PhysicsTest;

// NaN is not equal even to itself, so results are tested with std::isfinite or against the value
// that replaces it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool finite(Vector3 point) {
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

TEST_F(PhysicsGuardTest, BodiesCreatedOrMovedToImpossiblePosesStayFinite) {
  log::Capture log;
  // The two coordinates are bad in different ways: x must become 0, while y has only to end within
  // the bound.
  Rigidbody2D& born = dynamicBox("Born", {kNaN, 1e30f});
  Rigidbody2D& turned = dynamicBox("Turned", {0, 0});
  Rigidbody2D& moved = dynamicBox("Moved", {3, 0});
  // This frame lets the other two bodies run with good poses first, so that theirs go bad on
  // bodies already in the simulation.
  engine.runFrame();
  EXPECT_EQ(born.transform().position().x, 0) << "NaN falls back to the origin";
  EXPECT_LE(born.transform().position().y, bounds::kMaxPhysicsCoordinate);
  EXPECT_TRUE(log.contains("Physics: the position of 'Born'")) << log.text();

  turned.transform().setAngleZ(kNaN);
  moved.transform().setPosition({kInfinity, -kInfinity, 0});
  engine.runFrames(2);
  EXPECT_TRUE(log.contains("Physics: the angle of 'Turned'")) << log.text();
  EXPECT_TRUE(log.contains("Physics: the position of 'Moved'")) << log.text();
  for (const Rigidbody2D* body : {&born, &turned, &moved}) {
    EXPECT_TRUE(finite(body->transform().position())) << body->entity().name();
    EXPECT_TRUE(std::isfinite(body->transform().angleZ())) << body->entity().name();
  }
}

TEST_F(PhysicsGuardTest, SpeedsAndForcesAreClampedAndNaNDropped) {
  log::Capture log;
  Rigidbody2D& body = ball("Ball", {0, 0});
  body.setVelocity({kNaN, 1e30f});
  // Each component is treated on its own: the NaN becomes 0 and the oversized one is cut to the
  // bound, without spoiling each other.
  EXPECT_EQ(body.velocity(), (Vector2{0, bounds::kMaxPhysicsSpeed}));
  body.setAngularVelocity(-kInfinity);
  // Infinity is cut to the bound and keeps its sign.
  EXPECT_FLOAT_EQ(body.angularVelocity(), -bounds::kMaxPhysicsSpeed);
  body.addForce({kInfinity, 0});
  body.setConstantForce({0, kNaN});
  EXPECT_EQ(body.constantForce(), Vector2{});
  // The infinite force has been accepted in some bounded form; these steps show that applying it
  // still leaves a finite position.
  engine.runFrames(3);
  EXPECT_TRUE(finite(body.transform().position()));
  EXPECT_TRUE(log.contains("the velocity of 'Ball'")) << log.text();
  EXPECT_TRUE(log.contains("the force of 'Ball'")) << log.text();
}

TEST_F(PhysicsGuardTest, ShapesBeyondTheBoundAreRefused) {
  log::Capture log;
  Entity& huge = entityAt("Huge", {0, 0});
  huge.transform().setLocalScale({1e30f, 1, 1});
  huge.addComponent<BoxCollider2D>();
  Entity& round = entityAt("Round", {0, 0});
  round.transform().setLocalScale({kInfinity, 1, 1});
  round.addComponent<CircleCollider2D>();
  engine.runFrames(2);
  EXPECT_TRUE(log.contains("The collider of 'Huge' has no shape")) << log.text();
  EXPECT_TRUE(log.contains("The collider of 'Round' has no shape")) << log.text();
  // Both entities stand at the origin, so this one point would find either collider if it had been
  // given a shape.
  EXPECT_FALSE(physics.overlapPoint({0, 0}));
}

TEST_F(PhysicsGuardTest, RaysFromNowhereOrTooShortToMoveHitNothing) {
  wall("Far", {1e5f, 0}, {1, 1});
  engine.runFrame();
  EXPECT_FALSE(physics.raycast({kNaN, 0}, {1, 0}, 10));
  EXPECT_FALSE(physics.raycast({1e30f, 0}, {-1, 0}, 10));
  // Here the start is fine and the direction is not, which has to be caught separately.
  EXPECT_FALSE(physics.raycast({0, 0}, {kInfinity, 0}, 10));
  EXPECT_FALSE(physics.overlapPoint({kNaN, kNaN}));
  // At 1e5 a float steps by 1/128: a shorter ray would have no length for Box2D.
  EXPECT_FALSE(physics.raycast({1e5f - 2, 0}, {1, 0}, 1e-4f));
  // The end, 1e5 + 1e-4, rounds back to 1e5, so the ray has no length. It starts in the middle of
  // the box, and that alone makes it a hit.
  auto inside = physics.raycast({1e5f, 0}, {1, 0}, 1e-4f);
  ASSERT_TRUE(inside) << "a point test still finds the collider it starts in";
  EXPECT_EQ(inside->entity->name(), "Far");
}

}  // namespace
}  // namespace platform::test
