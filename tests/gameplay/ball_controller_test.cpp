/*
 * Checks what ends a level for a character: leaving the view, meeting its partner, or touching
 * something deadly. A test writes the level file, starts a session, taps to release the held
 * bodies and runs some frames. It then reads the manager's flags, the reports gathered in ended
 * and the burst entities found by name. Levels must be written before the session starts, and
 * layers changed before the tap, because a pair placed 0.79 apart meets as soon as physics runs.
 */
#include "gameplay/ball_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/render/image.h"
#include "platform/render/particle_burst.h"
#include "session_fixture.h"

namespace Inkworks::test {
namespace {

using platform::BodyType;

// The default view: x -2.8125..2.8125, y -5..5.
Vector2 viewportToWorld(Vector2 viewport) {
  // Viewport 0 to 1 spans the view on both axes, and values outside it lie off screen: x -0.02
  // gives -2.8125 - 0.1125 = -2.925, and y 1.5 gives 10.
  return {-2.8125f + viewport.x * 5.625f, -5 + viewport.y * 10};
}

class BallControllerTest : public SessionFixture {
 protected:
  // Each burst is an entity of its own, so counting by name also shows a burst that was made
  // twice.
  size_t bursts(const std::string& name) { return named(name).size(); }
};

struct ScreenEdgeCase {
  const char* name;
  Vector2 viewport;
  bool dies;
};

class ScreenEdgeTest : public BallControllerTest,
                       public ::testing::WithParamInterface<ScreenEdgeCase> {};

// The cat is moved by hand with no tap, so the edge rule is tested without any fall or contact.
// One frame is enough for it to act.
TEST_P(ScreenEdgeTest, ACharacterPastTheSidesOrTheBottomDies) {
  writeLevels({catAndMouse(1, {-1, 0}, {1, 0})});
  GameManager& manager = startSession(1);
  Vector2 at = viewportToWorld(GetParam().viewport);
  character("Kucing").transform().setPosition({at.x, at.y, 0});
  engine.runFrame();
  EXPECT_EQ(manager.gameOver, GetParam().dies);
  // A death is reported exactly once, and a character that lives reports nothing.
  EXPECT_EQ(ended.size(), GetParam().dies ? 1u : 0u);
  if (GetParam().dies) {
    // The dead character comes back whole inside the view, and its puff pops there.
    platform::Vector3 cat = character("Kucing").transform().position();
    // The whole ball must fit, so its centre stays at least one radius inside the edge. The small
    // addition allows for float rounding.
    EXPECT_LE(std::abs(cat.x), 2.8125f - kBallRadius + 1e-4f);
    EXPECT_LE(std::abs(cat.y), 5.0f - kBallRadius + 1e-4f);
    // More frames show that the character put back inside does not drift, and that the same death
    // makes no second burst.
    engine.runFrames(3);
    EXPECT_EQ(character("Kucing").transform().position(), cat) << "and stays there";
    ASSERT_EQ(bursts("explores"), 1u);
    EXPECT_EQ(named("explores")[0]->transform().position(), cat);
  }
}

// The two left cases bracket the tolerance: 0.01 of the width past the edge (about 0.056 units) is
// still alive, 0.02 (about 0.11 units) is dead. The top has no such limit, so even half a view
// height above it is survivable.
INSTANTIATE_TEST_SUITE_P(Edges, ScreenEdgeTest,
                         ::testing::Values(ScreenEdgeCase{"JustLeftLives", {-0.01f, 0.5f}, false},
                                           ScreenEdgeCase{"FurtherLeftDies", {-0.02f, 0.5f}, true},
                                           ScreenEdgeCase{"RightDies", {1.02f, 0.5f}, true},
                                           ScreenEdgeCase{"BelowDies", {0.5f, -0.02f}, true},
                                           ScreenEdgeCase{"AboveLives", {0.5f, 1.5f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallControllerTest, PartnersOfOneLayerWinOnceWithOneBurst) {
  // Touching from the start: both report their meeting in the same step.
  writeLevels({catAndMouse(1, {0, 0}, {0.79f, 0})});
  GameManager& manager = startSession(1);
  // Bodies are Kinematic until the first stroke, so without this tap the touching pair would never
  // report a meeting.
  tap({0, 4});
  engine.runFrames(6);
  EXPECT_TRUE(manager.win);
  // Each pair holds whether the level was won and whether it was its first win. A single entry
  // shows that the second partner's report was dropped.
  EXPECT_EQ(ended, (std::vector<std::pair<bool, bool>>{{true, true}}));
  ASSERT_EQ(bursts("winning"), 1u);
  platform::Vector3 burst = named("winning")[0]->transform().position();
  // The burst sits midway between the partners: 0.79 / 2 = 0.395.
  EXPECT_NEAR(burst.x, 0.395f, 0.02f);
}

TEST_F(BallControllerTest, TwoCharactersOfOneNameAndLayerWinToo) {
  LevelData level = catAndMouse(1, {0, 0}, {0.79f, 0});
  // Partners are told apart as entities, so a shared name must not make one look like the other
  // touching itself.
  level.ballsName = {"Kucing", "Kucing"};
  writeLevels({level});
  GameManager& manager = startSession(1);
  tap({0, 4});
  engine.runFrames(6);
  EXPECT_TRUE(manager.win);
}

TEST_F(BallControllerTest, AMouseTouchingACatOfAnotherLayerDies) {
  writeLevels({catAndMouse(1, {0, 0}, {0.79f, 0})});
  GameManager& manager = startSession(1);
  // Only the cat changes layer, so the two no longer count as partners and the mouse's touch
  // becomes a death.
  character("Kucing").setLayer("Other");
  tap({0, 4});
  engine.runFrames(6);
  EXPECT_TRUE(manager.gameOver);
  EXPECT_FALSE(manager.win);
  EXPECT_EQ(ended, (std::vector<std::pair<bool, bool>>{{false, false}}));
  platform::Entity& mouse = character("Tikus");
  EXPECT_TRUE(mouse.getComponent<platform::SpriteRenderer>()->enabled())
      << "the dead character stays in sight";
  auto* body = mouse.getComponent<platform::Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), BodyType::Kinematic);
  EXPECT_EQ(body->velocity(), Vector2{}) << "and stays where it died";
  // Only the mouse was stopped, so the cat keeps its released body.
  EXPECT_EQ(character("Kucing").getComponent<platform::Rigidbody2D>()->bodyType(),
            BodyType::Dynamic)
      << "the cat's own report changes nothing";
  // One puff for one death, although both bodies took part in the contact.
  ASSERT_EQ(bursts("explores"), 1u);
}

// The win's picture is drawn in the frame of the meeting; the confetti flies only after it,
// so the picture shows the two faces, not the burst between them.
TEST_F(BallControllerTest, TheEndPictureIsTakenBeforeTheBurstFlies) {
  writeLevels({catAndMouse(1, {0, 0}, {0.79f, 0})});
  startSession(1);
  // Black paper, so that the white particles at the meeting point would show.
  platform::Camera::main()->setBackgroundColor({0, 0, 0, 1});
  tap({0, 4});
  engine.runFrames(8);
  ASSERT_EQ(bursts("winning"), 1u);
  // Living particles prove that the burst did fly; otherwise the dark pixel below would prove
  // nothing.
  EXPECT_GT(named("winning")[0]->getComponent<platform::ParticleBurst>()->aliveCount(), 0);
  // The file is written by another thread, so the test waits for it instead of counting frames.
  ASSERT_TRUE(runUntil([&] { return std::filesystem::exists(data / "1.png"); }));
  auto picture = platform::loadImageFile(data / "1.png");
  ASSERT_TRUE(picture);
  // The meeting point (0.395, 0) in the 146 x 260 picture of the 5.625 x 10 view.
  int x = static_cast<int>((0.395f + 2.8125f) / 5.625f * static_cast<float>(picture->width));
  // At 146 x 260 the sampled pixel is (83, 130): 3.2075 / 5.625 * 146 = 83.25, cut to 83. World y
  // 0 is the middle row, whichever way the rows run.
  int y = picture->height / 2;
  EXPECT_LT(picture->pixel(x, y).r, 0.2f) << "the burst is in the end picture";
}

struct DeadlyCase {
  const char* obstacle;
  bool dies;
};

class DeadlyTest : public BallControllerTest, public ::testing::WithParamInterface<DeadlyCase> {};

// The cat falls onto the obstacle just below it.
TEST_P(DeadlyTest, DeadlyThingsKillByTheirTagAndKind) {
  // The mouse waits at (2, 4), far from the fall, so neither a win nor a touch can decide the
  // result.
  writeLevels({catAndMouse(1, {0, 0}, {2, 4}, {obstacle(GetParam().obstacle, {0, -1})})});
  GameManager& manager = startSession(1);
  tap({-2, 4});
  engine.runFrames(40);
  EXPECT_EQ(manager.gameOver, GetParam().dies);
}

// The names alone do not decide: TaggedDeadZone and DeadBlock sound deadly, yet the cat survives
// them.
INSTANTIATE_TEST_SUITE_P(Rules, DeadlyTest,
                         ::testing::Values(DeadlyCase{"DeadZone", true},
                                           DeadlyCase{"TaggedDeadZone", false},
                                           DeadlyCase{"Spikes", true},
                                           DeadlyCase{"DeadBlock", false},
                                           DeadlyCase{"Wall", false}),
                         [](const auto& info) { return std::string(info.param.obstacle); });

class DeadlyAfterTheEndTest : public BallControllerTest,
                              public ::testing::WithParamInterface<const char*> {};

// The cat is let fall, the level is lost, then the cat lands on something deadly: a trigger
// area or a solid.
TEST_P(DeadlyAfterTheEndTest, ALandingAfterALossReportsNothingMore) {
  writeLevels({catAndMouse(1, {0, 0}, {2, 4}, {obstacle(GetParam(), {0, -1})})});
  GameManager& manager = startSession(1);
  tap({-2, 4});
  engine.runFrames(2);
  // The cat must already be falling before the loss, or it would never reach the obstacle.
  ASSERT_EQ(manager.ballsRB[0]->bodyType(), BodyType::Dynamic);
  manager.GameOver();
  // The loss itself was reported, so its entry is removed and any later one must come from the
  // landing.
  ended.clear();
  engine.runFrames(40);
  EXPECT_TRUE(ended.empty());
  EXPECT_EQ(bursts("explores"), 0u);
  EXPECT_TRUE(character("Kucing").getComponent<platform::SpriteRenderer>()->enabled());
  // A loss, unlike a win, leaves released bodies moving, so the cat still comes down.
  EXPECT_LT(character("Kucing").transform().position().y, -0.05f) << "it did reach the obstacle";
}

INSTANTIATE_TEST_SUITE_P(Rules, DeadlyAfterTheEndTest, ::testing::Values("DeadZone", "Spikes"));

TEST_F(BallControllerTest, NothingIsReportedAfterTheEnd) {
  writeLevels({catAndMouse(1, {0, 0}, {0.79f, 0})});
  GameManager& manager = startSession(1);
  manager.GameOver();
  ended.clear();
  tap({0, 4});
  // Both ways to end are offered at once: partners within reach and a cat far past the left edge.
  // With the level already lost, neither may count.
  character("Kucing").transform().setPosition({-9, 0, 0});
  engine.runFrames(3);
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(manager.win);
}

}  // namespace
}  // namespace Inkworks::test
