#include <gtest/gtest.h>

#include <string>

#include "../gameplay/session_fixture.h"
#include "scenes/game_templates.h"

namespace Inkworks::test {
namespace {

using platform::BodyType;

// The miniature session with the game's own obstacle templates, so that what is checked is the
// balls as levels place them.
class RollingObstaclesTest : public SessionFixture {
 protected:
  void dressScene(platform::World& world, platform::Entity& session,
                  Qoz_ColorPicker_GameScene&) override {
    session.getComponent<GameManager>()->obstacleManager->obstacles =
        scenes::MakeObstacleTemplates(world);
  }

  // The ramp rises to the right from a walled floor; the cat waits on a shelf out of the way.
  GameManager& play(const std::string& ball, Vector2 mouse) {
    writeLevels(
        {catAndMouse(1, {2, 2.2f}, mouse,
                     {obstacle("PlatformLong", {-0.8f, -3.65f}), obstacle("Wall", {-2.65f, -2.65f}),
                      obstacle("Ramp", {0, -3}), obstacle("Platform", {2, 1.65f}),
                      obstacle(ball, {0.35f, -2.2f}), obstacle("Crate", {1.6f, -2})})});
    return startSession(1);
  }

  Vector2 at(const char* name) {
    platform::Vector3 position = named(name)[0]->transform().position();
    return {position.x, position.y};
  }
};

class BallTest : public RollingObstaclesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BallTest, RollsDownTheRampBeforeAnyLineWhileTheCrateIsHeld) {
  const char* ball = GetParam();
  GameManager& manager = play(ball, {-2.2f, 2});
  const Vector2 start = at(ball);
  const Vector2 crate = at("Crate");
  engine.runFrames(45);
  EXPECT_EQ(named(ball)[0]->tag(), tags::kObstacle);
  EXPECT_LT(at(ball).x, start.x - 0.5f) << "rolled down to the left";
  EXPECT_LT(at(ball).y, start.y - 0.5f);
  EXPECT_EQ(at("Crate"), crate) << "held until the first line";
  EXPECT_EQ(manager.listObstacleNonKinematic.size(), 1u) << "only the crate is held";
  EXPECT_TRUE(ended.empty());
}

INSTANTIATE_TEST_SUITE_P(Balls, BallTest, ::testing::Values("Boulder", "SpikeBall"));

struct ContactCase {
  const char* ball;
  bool kills;
};

class BallContactTest : public RollingObstaclesTest,
                        public ::testing::WithParamInterface<ContactCase> {};

// The mouse is let go by a tap and stands at the foot of the ramp: the spike ball rolling down
// kills it, the boulder only shoves it along the floor.
TEST_P(BallContactTest, TheSpikeBallKillsTheMouseItReachesAndTheBoulderPushesIt) {
  const ContactCase& c = GetParam();
  GameManager& manager = play(c.ball, {-1.5f, -3.1f});
  tap({0, 3});
  const float mouseStart = at("Tikus").x;
  engine.runFrames(120);
  EXPECT_EQ(manager.gameOver, c.kills);
  EXPECT_EQ(ended.size(), c.kills ? 1u : 0u);
  if (!c.kills) {
    EXPECT_LT(at("Tikus").x, mouseStart - 0.3f) << "shoved to the left";
  }
}

INSTANTIATE_TEST_SUITE_P(Balls, BallContactTest,
                         ::testing::Values(ContactCase{"Boulder", false},
                                           ContactCase{"SpikeBall", true}),
                         [](const auto& info) { return std::string(info.param.ball); });

}  // namespace
}  // namespace Inkworks::test
