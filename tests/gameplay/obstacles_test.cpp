/*
 * Checks the level's obstacles and the hint by letting the engine run them and measuring the
 * result. A test writes a level file, starts a session from it and often taps once, because bodies
 * are held still until a stroke ends, even one that leaves no line. It then counts frames at 60 a
 * second and compares positions, speeds, scales or saved values. The hint tests also start several
 * sessions in one test, unloading the scene in between, to see what carries over through the save.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "gameplay/tags.h"
#include "platform/core/log.h"
#include "platform/render/image.h"
#include "session_fixture.h"

namespace Inkworks::test {
namespace {

using platform::BodyType;

class ObstaclesTest : public SessionFixture {
 protected:
  // The mouse parked far left on a shelf, out of the way; `obstacles` placed by the level.
  GameManager& play(std::vector<ObstacleData> obstacles, Vector2 cat = {2, 4}) {
    // The shelf's top is at 2.5 and a character's radius is 0.4, so a mouse at height 2.9 rests on
    // it without dropping.
    obstacles.push_back(obstacle("Wall", {-2, 2}));
    writeLevels({catAndMouse(1, cat, {-2, 2.9f}, std::move(obstacles))});
    return startSession(1);
  }

  static ObstacleData conveyor(Vector2 at, RotateDirection direction, float speed) {
    ObstacleData placed = obstacle("Conveyor", at);
    placed.rotateDirection = direction;
    placed.rotatingSpeed = speed;
    return placed;
  }

  static float angleOf(platform::Entity& entity) {
    // Brings the angle into -180 to 180, so a clockwise turn reads as a negative number and not as
    // one just under 360.
    return std::remainder(entity.transform().localRotation().angleZ(), 360.0f);
  }
};

struct PushCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  RotateDirection direction;
  float speed;
  Vector2 velocity;
  Vector2 force;
};

class ConveyorPushTest : public ObstaclesTest, public ::testing::WithParamInterface<PushCase> {};

// The push is the belt speed less the body's rightward speed, times its mass, along the belt:
// a Right belt drives bodies towards its speed, a Left belt pushes harder the faster they go left.
TEST_P(ConveyorPushTest, PushesAlongTheBeltByTheBeltSpeedLessTheRightwardSpeed) {
  const PushCase& c = GetParam();
  play({conveyor({0, -3}, c.direction, c.speed)});
  auto& belt = *named("Conveyor")[0]->getComponent<ConveyorController>();
  // The mass is 2. A speed setting of 100 is 2 units per second, so a Right belt pushes a resting
  // body with (2 - 0) * 2 = 4. A Left belt with a body at -2 gives -(2 + 2) * 2 = -8.
  Vector2 force = belt.PushFor(c.velocity, 2);
  EXPECT_FLOAT_EQ(force.x, c.force.x);
  EXPECT_FLOAT_EQ(force.y, c.force.y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConveyorPushTest,
    ::testing::Values(PushCase{"RightAtRest", RotateDirection::Right, 100, {0, 0}, {4, 0}},
                      PushCase{"RightAtBeltSpeed", RotateDirection::Right, 100, {2, 0}, {0, 0}},
                      PushCase{"LeftAtRest", RotateDirection::Left, 100, {0, 0}, {-4, 0}},
                      PushCase{"LeftMovingLeft", RotateDirection::Left, 100, {-2, 0}, {-8, 0}},
                      PushCase{"StillBeltBrakes", RotateDirection::Right, 0, {1, 0}, {-2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstaclesTest, RollersTurnAtTheBeltSpeedAndABodyOnTheBeltIsCarried) {
  // The crate's underside is at -2.6 - 0.25 = -2.85, which is also the top of the lower belt at -3
  // + 0.15, so it starts in contact with the belt.
  play({conveyor({0, -3}, RotateDirection::Right, 100), conveyor({0, 0}, RotateDirection::Left, 50),
        obstacle("Crate", {0, -2.6f})});
  // Without this stroke the crate would stay held and could not be carried.
  tap({0, 3});
  engine.runFrames(60);
  std::vector<platform::Entity*> rollers = named("Roller");
  ASSERT_EQ(rollers.size(), 2u);
  // Turned in every frame since the level was built, 61 in all.
  EXPECT_NEAR(angleOf(*rollers[0]), -100 * 61.0f / 60, 0.01f) << "clockwise";
  // About 50.8 degrees, against about -101.7 for the faster Right belt.
  EXPECT_NEAR(angleOf(*rollers[1]), 50 * 61.0f / 60, 0.01f) << "counter-clockwise";
  EXPECT_GT(named("Crate")[0]->transform().position().x, 0.5f) << "carried to the right";
}

// A crate resting on a Left belt, without friction: after each step the belt's push changes its
// velocity by PushFor / mass over the next step, and by nothing else.
TEST_F(ObstaclesTest, ALeftBeltPushesAStandingBodyInEveryStep) {
  constexpr float kStep = 1.0f / 60;
  constexpr float kBeltSpeed = 50.0f / ConveyorController::kSpeedPerUnit;
  play({conveyor({0, -3}, RotateDirection::Left, 50), obstacle("Crate", {0, -2.6f})});
  auto* crate = named("Crate")[0]->getComponent<platform::Rigidbody2D>();
  tap({0, 3});
  // The speed before any frame comes first, so twelve frames give thirteen samples.
  std::vector<float> speeds{crate->velocity().x};
  for (int frame = 0; frame < 12; ++frame) {
    engine.runFrame();
    speeds.push_back(crate->velocity().x);
  }
  // The tap's two frames let the crate go; it finds the belt, and from then on every step is
  // pushed.
  size_t pushed = 0;
  // Skips the leading samples without change. Afterwards `pushed` is the index of the last speed
  // before the first push.
  while (pushed + 1 < speeds.size() && speeds[pushed + 1] == speeds[pushed]) {
    ++pushed;
  }
  // Has to stop the test here: if the speed never changed, `pushed` would be the last index and
  // the next line would read past the end.
  ASSERT_LE(pushed, 6u) << "the belt never pushed";
  EXPECT_NEAR(speeds[pushed + 1] - speeds[pushed], -kBeltSpeed * kStep, 1e-6f) << "from rest";
  for (size_t i = pushed + 1; i + 1 < speeds.size(); ++i) {
    // The push depends on the speed at the start of the step. With a belt speed of 1, the first
    // step takes the crate from 0 to -1/60, and the next one adds -(1 + 1/60) / 60, slightly more.
    EXPECT_NEAR(speeds[i + 1] - speeds[i], -(kBeltSpeed - speeds[i]) * kStep, 1e-6f) << i;
  }
}

TEST_F(ObstaclesTest, AWireShowsItsFirstLookThenTheOtherEveryFifthOfASecond) {
  play({obstacle("Wire", {0, -3})});
  platform::Entity& first = *named("Look0")[0];
  platform::Entity& second = *named("Look1")[0];
  // The wire started in frame 1; its looks change at 0.2 s and 0.4 s.
  for (int frame = 2; frame <= 36; ++frame) {
    engine.runFrame();
    EXPECT_NE(first.activeSelf(), second.activeSelf()) << frame;
    // 0.2 s is 12 frames, so the first look shows up to frame 12, the second in frames 13 to 24,
    // and the first again from frame 25.
    bool expected = frame <= 12 || frame > 24;
    EXPECT_EQ(first.activeSelf(), expected) << "frame " << frame;
  }
}

TEST_F(ObstaclesTest, ACharacterOnTheButtonCutsEveryWireAndTheButtonFlattensAway) {
  // The cat falls onto the first button; a second one stays untouched.
  GameManager& manager = play({obstacle("Button", {2, 1}), obstacle("Button", {-1, -3}),
                               obstacle("Wire", {0, -1}), obstacle("Wire", {0, -2})},
                              {2, 1.9f});
  auto* destroyer = named("Button")[0]->getComponent<WireDestroyer>();
  platform::Entity& cap = *named("Cap")[0];
  // Lets the cat go. Its lowest point is at 1.5 and the cap's top at 1.3, so it has a short drop
  // onto the cap.
  tap({0, 3});
  int frame = 0;
  while (!destroyer->isScaled && frame++ < 60) {
    engine.runFrame();
  }
  ASSERT_TRUE(destroyer->isScaled);
  // The wires are gone by the end of the frame after isScaled is set, so one more is run before
  // looking.
  engine.runFrame();
  EXPECT_TRUE(named("Wire").empty());
  int flattening = 1;
  // The button count is tested first because `cap` belongs to the button and may be read only
  // while that button exists. The limit of 60 ends the loop if the cap never gets flat.
  while (named("Button").size() == 2 && flattening < 60) {
    if (cap.transform().localScale().y == 0) {
      break;
    }
    engine.runFrame();
    ++flattening;
  }
  EXPECT_NEAR(flattening, 30, 1) << "flat in half a second";
  EXPECT_FLOAT_EQ(cap.transform().localScale().x, 0.8f);
  // The depth goes to zero along with the height; only the width keeps its 0.8.
  EXPECT_EQ(cap.transform().localScale().z, 0);
  engine.runFrame();
  EXPECT_EQ(named("Button").size(), 1u) << "gone one frame later; the other button stays";
  EXPECT_FALSE(named("Button")[0]->getComponent<WireDestroyer>()->isScaled);
  EXPECT_FALSE(manager.gameOver);
}

TEST_F(ObstaclesTest, OnlyACharacterPressesTheButton) {
  // The crate's underside at -2.75 is already below the cap's top at -2.7, so it touches the cap
  // from the start and the test does not depend on a fall.
  play({obstacle("Button", {0, -3}), obstacle("Crate", {0, -2.5f}), obstacle("Wire", {0, 0})});
  tap({0, 3});
  engine.runFrames(60);
  EXPECT_FALSE(named("Button")[0]->getComponent<WireDestroyer>()->isScaled);
  EXPECT_EQ(named("Wire").size(), 1u);
}

TEST_F(ObstaclesTest, RetaggedPartsCountAsObstaclesButAreNotHeldStill) {
  GameManager& manager = play({obstacle("Retagged", {0, -3}), obstacle("Crate", {1, -3})});
  platform::Entity& part = *named("Part")[0];
  EXPECT_EQ(part.tag(), tags::kObstacle);
  // The part is Dynamic with no stroke made, whereas a crate waits for one.
  EXPECT_EQ(part.getComponent<platform::Rigidbody2D>()->bodyType(), BodyType::Dynamic);
  ASSERT_EQ(manager.listObstacleNonKinematic.size(), 1u) << "only the crate";
}

class HintTest : public ObstaclesTest {
 protected:
  // Level 1 has both a record and a picture, level 2 only a record. The files have to be there
  // before a test starts its session.
  void SetUp() override {
    LevelData level = catAndMouse(1, {-1, 0}, {1, 0});
    level.hintData.position = {0.5f, -0.5f};
    level.hintData.rotation = platform::Quaternion::fromAngleZ(30);
    level.hintData.scale = {2, 0.5f};
    LevelData noPicture = catAndMouse(2, {-1, 0}, {1, 0});
    writeLevels({level, noPicture});
    std::filesystem::create_directories(resources / "Hints");
    ASSERT_TRUE(
        platform::savePng(platform::Image(4, 4, {1, 0, 1, 0.5f}), resources / "Hints/hint1.png"));
    ASSERT_TRUE(
        platform::savePng(platform::Image(4, 4, {1, 0, 1, 0.5f}), resources / "Hints/hint9.png"));
  }

  int hintsBought(int level) { return storage.saves().load(GameManager::HintUsedKey(level), 0); }
};

TEST_F(HintTest, AnExactBalanceBuysTheHintWhichLiesAsTheRecordSays) {
  GameManager& manager = startSession(1);
  // Price and balance are made equal to test the boundary: 3 hearts pay for a hint costing 3 and
  // leave 0.
  manager.heartsPerHint = 3;
  CoinManager::Instance->SetCoins(3);
  ASSERT_TRUE(manager.ShowHint());
  EXPECT_EQ(CoinManager::Instance->Coins(), 0);
  EXPECT_EQ(hintsBought(1), 1);
  ASSERT_TRUE(manager.hintTemp);
  platform::Transform& hint = manager.hintTemp->transform();
  EXPECT_EQ(hint.position(), (platform::Vector3{0.5f, -0.5f, 0}));
  EXPECT_NEAR(hint.angleZ(), 30, 1e-3f);
  // The record's scale is flat, so the depth comes out as 0 and not 1.
  EXPECT_EQ(hint.localScale(), (platform::Vector3{2, 0.5f, 0}));
  EXPECT_EQ(manager.hintTemp->getComponent<platform::SpriteRenderer>()->sprite()->width(), 4);

  press({-2, -3});
  engine.runFrames(2);
  EXPECT_FALSE(manager.hintTemp) << "the next stroke takes the hint away";
}

TEST_F(HintTest, RefusalsSpendNothing) {
  struct Case {
    int level;
    int coins;
    const char* why;
  };
  // Levels 5 and 2 get 10 hearts, so that their refusal comes from the absent record or picture
  // and not from the price.
  for (Case c :
       {Case{1, 0, "too few hearts"}, Case{5, 10, "no record"}, Case{2, 10, "no picture"}}) {
    GameManager& manager = startSession(c.level);
    CoinManager::Instance->SetCoins(c.coins);
    EXPECT_FALSE(manager.ShowHint()) << c.why;
    EXPECT_EQ(CoinManager::Instance->Coins(), c.coins) << c.why;
    EXPECT_EQ(hintsBought(c.level), 0) << c.why;
    EXPECT_FALSE(manager.hintTemp) << c.why;
    // Clears this case's session before the next one is built in the same world.
    engine.world().unloadScene();
  }
}

TEST_F(HintTest, HintsCountAcrossVisitsAndLowerTheFirstWinsScore) {
  for (int visit = 0; visit < 2; ++visit) {
    GameManager& manager = startSession(1);
    // No balance is set here, so the test relies on the starting hearts covering a hint on each
    // visit.
    ASSERT_TRUE(manager.ShowHint());
    if (visit == 1) {
      // Fixes the ink just before the win, so the score does not depend on what was left: 0.5 * 60
      // = 30.
      ink().SetInkTank(0.5f);
      manager.Menang();
    }
    engine.world().unloadScene();
  }
  EXPECT_EQ(hintsBought(1), 2);
  // The scene is already unloaded, so this also shows that the score manager outlives it.
  ASSERT_TRUE(ScoreManager::Instance);
  EXPECT_EQ(ScoreManager::Instance->Score(), 30) << "0.5 s of ink x 60";
}

// Save values may be edited by hand. A hint count of INT_MAX stays there instead of wrapping,
// and an ink tank of 1e300 (which reads as infinity as a float) is cut to the largest tank, so
// the score is the largest tank's and not INT_MIN.
TEST_F(HintTest, HandEditedCountsAndTanksSaturate) {
  storage.saves().save(GameManager::HintUsedKey(1), INT_MAX);
  const float kInfinity = std::numeric_limits<float>::infinity();
  // Infinity is cut to the largest tank. NaN and minus infinity both fail `tank > 0`, so for them
  // the default tank is expected.
  for (float tank : {kInfinity, std::numeric_limits<float>::quiet_NaN(), -kInfinity}) {
    SCOPED_TRACE(tank);
    storage.saves().save(Qoz_ColorPicker_GameScene::INK_TANK_KEY, tank);
    // Has to exist before startSession, because the message is logged while the session starts.
    platform::log::Capture log;
    GameManager& manager = startSession(1);
    EXPECT_TRUE(log.contains("The saved ink tank reads")) << log.text();
    EXPECT_EQ(ink().InkTank(), tank > 0 ? Qoz_ColorPicker_GameScene::kMaxInkTank
                                        : Qoz_ColorPicker_GameScene::kDefaultInkTank);
    // Each pass spends the whole balance, so it is filled up again. The count is already INT_MAX
    // and has to stay there after every purchase.
    CoinManager::Instance->SetCoins(manager.heartsPerHint);
    ASSERT_TRUE(manager.ShowHint());
    EXPECT_EQ(hintsBought(1), INT_MAX);
    engine.world().unloadScene();
  }
  storage.saves().save(Qoz_ColorPicker_GameScene::INK_TANK_KEY, kInfinity);
  GameManager& manager = startSession(1);
  // No hint is bought in this session; the count saved by the earlier ones still makes it a win
  // with a hint, at 60 points per second of ink.
  manager.Menang();
  ASSERT_TRUE(ScoreManager::Instance);
  EXPECT_EQ(ScoreManager::Instance->Score(), 3600 * 60)
      << "the largest tank, a first win with hint";
}

}  // namespace
}  // namespace Inkworks::test
