/*
 * Checks what raycasts and point queries report for boxes, balls, triggers and polygons. The tests
 * place shapes with the fixture's helpers and query them at once, with no frame in between, so a
 * collider must be findable as soon as it has been set up. Other shapes are often placed behind
 * the expected one or beside the point, so that a wrong choice shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "physics_fixture.h"
#include "platform/core/log.h"
#include "platform/physics/polygon_collider2d.h"

namespace platform::test {
namespace {

using RaycastTest = PhysicsTest;

// The parameter is the order in which the three boxes are created.
class NearestHitTest : public PhysicsTest,
                       public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(NearestHitTest, NearestOfThreeBoxesWhateverTheCreationOrder) {
  for (int i : GetParam()) {
    // The number fixes the place, not the order: Box0 is centred at x = 2, Box1 at 4 and Box2 at
    // 6, so Box0 is the nearest in every case, with its near face at 2 - 0.5 = 1.5.
    wall("Box" + std::to_string(i), {2.0f + 2.0f * static_cast<float>(i), 0}, {1, 1});
  }
  auto hit = physics.raycast({0, 0}, {2, 0}, 20);  // the length of the direction is ignored
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity->name(), "Box0");
  EXPECT_NEAR(hit->distance, 1.5f, 1e-4f);
  // The fraction is measured against the length asked for, so 1.5 of 20 gives 0.075.
  EXPECT_NEAR(hit->fraction, 1.5f / 20, 1e-6f);
  EXPECT_NEAR(hit->point.x, 1.5f, 1e-4f);
  // The normal points out of the face that was hit, back towards the start of the ray.
  EXPECT_EQ(hit->normal, (Vector2{-1, 0}));
  EXPECT_EQ(hit->rigidbody, nullptr);

  EXPECT_FALSE(physics.raycast({0, 0}, {1, 0}, 1.4f));  // too short
  EXPECT_FALSE(physics.raycast({0, 0}, {-1, 0}, 20));   // the other way
}

INSTANTIATE_TEST_SUITE_P(Orders, NearestHitTest,
                         ::testing::Values(std::array{0, 1, 2}, std::array{2, 1, 0},
                                           std::array{1, 2, 0}));

TEST_F(RaycastTest, RayStartingInsideAColliderHitsItAtDistanceZero) {
  wall("Far", {5, 0}, {1, 1});
  auto& around = wall("Around", {0, 0}, {2, 2});
  // The start is inside the box that reaches from -1 to 1. The hit is reported at the start
  // itself, not at the face where the ray leaves nor at the far box.
  auto hit = physics.raycast({0.5f, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &around);
  EXPECT_EQ(hit->distance, 0);
  EXPECT_EQ(hit->point, (Vector2{0.5f, 0}));
}

TEST_F(RaycastTest, TriggersAreHitLikeSolids) {
  wall("Solid", {6, 0}, {1, 1});
  auto& zone = wall("Zone", {3, 0}, {1, 1});
  zone.setIsTrigger(true);
  auto hit = physics.raycast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &zone);
  EXPECT_EQ(physics.raycast({3, 0}, {1, 0}, 10)->collider, &zone);  // and from inside
}

TEST_F(RaycastTest, OverlapPointFindsTheColliderUnderThePoint) {
  auto& box = wall("Box", {0, 0}, {2, 2});
  Rigidbody2D& body = ball("Ball", {5, 0});
  // Near a corner but inside, since the box reaches 1 each way.
  EXPECT_EQ(physics.overlapPoint({0.9f, -0.9f}), &box);
  EXPECT_EQ(physics.overlapPoint({5.3f, 0}), body.getComponent<CircleCollider2D>());
  // Between the box, which ends at 1, and the ball, which begins at 4.5.
  EXPECT_EQ(physics.overlapPoint({2.5f, 0}), nullptr);
  // The static form takes no system from the caller and must still reach this one.
  EXPECT_EQ(Physics2D::overlapPointCurrent({0, 0}), &box);
}

// Corners run counter-clockwise from (radius, 0): four corners at radius 2 are (2, 0), (0, 2),
// (-2, 0) and (0, -2), give or take rounding.
std::vector<Vector2> regularPolygon(int corners, float radius) {
  std::vector<Vector2> points;
  for (int i = 0; i < corners; ++i) {
    float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return points;
}

TEST_F(RaycastTest, PolygonWithManyPointsIsSplitIntoPiecesCoveringIt) {
  auto& polygon = entityAt("Disc", {0, 0}).addComponent<PolygonCollider2D>();
  // Box2D takes at most 8 corners in one polygon by default, so 16 cannot go in as a single shape.
  polygon.setPoints(regularPolygon(16, 2));
  // Rays from every side meet the outline, so no piece is missing.
  for (int i = 0; i < 16; ++i) {
    Vector2 corner = regularPolygon(16, 2)[static_cast<size_t>(i)];
    // The ray starts three radii out, at 6, and aims at the centre, so it meets the corner at 2
    // after a distance of 4.
    auto hit = physics.raycast(corner * 3, -corner, 10);
    ASSERT_TRUE(hit) << "corner " << i;
    EXPECT_NEAR(hit->distance, 4, 1e-3f) << "corner " << i;
  }
  // The answer is the component, whichever of its pieces holds the point.
  EXPECT_EQ(physics.overlapPoint({0.1f, 0.1f}), &polygon);
}

TEST_F(RaycastTest, MalformedPolygonIsRefusedWithALogLine) {
  const std::vector<std::vector<Vector2>> malformed = {
      {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}},  // not convex
      {{0, 0}, {1, 1}, {2, 2}},                     // no area
      {{0, 0}, {1, 0}},                             // too few points
  };
  for (const auto& points : malformed) {
    log::Capture capture;
    auto& polygon = entityAt("Bad", {0, 0}).addComponent<PolygonCollider2D>();
    polygon.setPoints(points);
    EXPECT_TRUE(capture.contains("collider of 'Bad' has no shape")) << points.size();
    // In the first case this point lies in the dent, outside the outline but inside its convex
    // hull, so it would be found if the hull were quietly used instead.
    EXPECT_EQ(physics.overlapPoint({1, 0.2f}), nullptr);
    // Removed so that the next case is judged on its own polygon alone.
    engine.world().destroyImmediate(polygon.entity());
  }
}

}  // namespace
}  // namespace platform::test
