/*
 * Checks which contact and trigger hooks are called, on which entities, how often and with what
 * details. Each test drops a body towards a static or floating one, runs frames until they have
 * met, and then reads the ContactLog components attached to the parties. Some handlers destroy the
 * other party from inside the hook, which works only because hooks are delivered once the physics
 * step is over.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace platform::test {
namespace {

class ContactTest : public PhysicsTest {
 protected:
  // A drawn line: the body on "Line", its shape on the child "Segment", above a floor.
  void buildLineOverFloor() {
    // The floor's top is at 0.5 and the segment's underside at 1.5 - 0.1 = 1.4, so the line falls
    // 0.9 before it touches.
    floorLog = &wall("Floor", {0, 0}, {10, 1}).entity().addComponent<ContactLog>();
    Entity& line = entityAt("Line", {0, 1.5f});
    line.addComponent<Rigidbody2D>();
    lineLog = &line.addComponent<ContactLog>();
    Entity& segment = line.createChild("Segment");
    segment.addComponent<BoxCollider2D>().setSize({2, 0.2f});
    segmentLog = &segment.addComponent<ContactLog>();
  }
  // Stops on the very frame of the first enter, so callers can count stays from there; the cap of
  // 120 frames ends the loop if nothing ever touches. A failed ASSERT here returns from this
  // helper only, not from the test that called it.
  void runUntilEnter(const ContactLog& log) {
    for (int frame = 0; frame < 120 && log.count("enter") == 0; ++frame) {
      engine.runFrame();
    }
    ASSERT_EQ(log.count("enter"), 1);
  }

  // These stay null until buildLineOverFloor has run, and they point at components that belong to
  // their entities.
  ContactLog* floorLog = nullptr;
  ContactLog* lineLog = nullptr;
  ContactLog* segmentLog = nullptr;
};

TEST_F(ContactTest, EnterReachesBothPartiesAndTheBodyEntity) {
  buildLineOverFloor();
  runUntilEnter(*floorLog);

  const ContactLog::Entry& floorSees = *floorLog->first("enter");
  EXPECT_EQ(floorSees.other, "Line");  // the entity carrying the body
  EXPECT_EQ(floorSees.otherCollider, "Segment");
  EXPECT_TRUE(floorSees.otherHasRigidbody);
  EXPECT_GT(floorSees.normal.y, 0.99f);  // towards the line above

  // The collider's own entity and the one carrying the body each hear the same contact once. The
  // normal is turned round for them: each party sees it point from itself towards the other.
  for (const ContactLog* log : {segmentLog, lineLog}) {
    ASSERT_EQ(log->count("enter"), 1);
    const ContactLog::Entry& lineSees = *log->first("enter");
    EXPECT_EQ(lineSees.other, "Floor");  // a lone collider is its own body's entity
    EXPECT_EQ(lineSees.otherCollider, "Floor");
    EXPECT_FALSE(lineSees.otherHasRigidbody);
    EXPECT_LT(lineSees.normal.y, -0.99f);
  }
}

TEST_F(ContactTest, StayEveryStepWhileTouchingThenExit) {
  buildLineOverFloor();
  runUntilEnter(*floorLog);
  engine.runFrames(5);
  // Exactly five for five frames: the frame of the enter counts no stay of its own.
  EXPECT_EQ(floorLog->count("stay"), 5);
  EXPECT_EQ(lineLog->count("stay"), 5);

  // Moved so high that two frames of falling cannot bring it back to the floor, so a second enter
  // or a further stay cannot blur the counts.
  lineLog->transform().setPosition({0, 10, 0});
  engine.runFrames(2);
  for (const ContactLog* log : {floorLog, lineLog, segmentLog}) {
    EXPECT_EQ(log->count("exit"), 1);
    EXPECT_EQ(log->count("stay"), 5);
  }
}

TEST_F(ContactTest, DeliveredAfterTheStepWithTransformsWritten) {
  Rigidbody2D& falling = dynamicBox("Box", {0, 1.2f});
  wall("Floor", {0, 0}, {10, 1}).entity().addComponent<ContactLog>();
  auto& log = falling.entity().addComponent<ContactLog>();
  float seenInHandler = 0;
  log.onEnter = [&](ContactLog& self, const Collision2D& collision) {
    seenInHandler = self.transform().position().y;
    // Box2D refuses this inside its step.
    self.world().destroyImmediate(*collision.other);
  };
  float before = 0;
  for (int frame = 0; frame < 60 && log.count("enter") == 0; ++frame) {
    // Taken before each frame, so after the loop it holds the height from just before the frame of
    // contact.
    before = y(falling);
    engine.runFrame();
  }
  ASSERT_EQ(log.count("enter"), 1);
  // Lower than before the frame means the handler already saw this step's result; equal to the
  // final height means nothing moved the box after the handler ran.
  EXPECT_LT(seenInHandler, before);
  EXPECT_EQ(seenInHandler, y(falling));
}

TEST_F(ContactTest, PartyDestroyedByTheFirstHandlerIsSkipped) {
  // Counted outside the logs: the destroyed party's log is freed at the end of its frame.
  int enters = 0;
  // Two unit boxes with their centres 1.05 apart leave a gap of 0.05, which the upper one soon
  // closes by falling onto the floating lower one.
  for (auto [name, height] : {std::pair{"Low", 0.0f}, std::pair{"High", 1.05f}}) {
    Rigidbody2D& body = dynamicBox(name, {0, height});
    // The name is a plain character pointer here, so one side is made a std::string to compare the
    // text and not the addresses.
    body.setGravityScale(name == std::string("Low") ? 0.0f : 1.0f);
    body.entity().addComponent<ContactLog>().onEnter = [&enters](ContactLog& self,
                                                                 const Collision2D& collision) {
      ++enters;
      self.world().destroyImmediate(*collision.other);
    };
  }
  engine.runFrames(30);
  // Whichever party heard first destroyed the other, which then heard nothing.
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(physics.bodyCount(), 1u);
}

TEST_F(ContactTest, TriggersTellBothOfTheOtherColliderOnEnterAndExit) {
  // The zone spans -1 to 1 in height and the ball, of radius 0.5, starts with its underside at
  // 1.5, clear of it.
  auto& zone = wall("Zone", {0, 0}, {2, 2});
  zone.setIsTrigger(true);
  auto& zoneLog = zone.entity().addComponent<ContactLog>();
  Rigidbody2D& falling = ball("Ball", {0, 2});
  auto& ballLog = falling.entity().addComponent<ContactLog>();

  engine.runFrames(90);  // falls in, through and out

  std::vector<std::string> zoneHeard;
  for (const auto& entry : zoneLog.entries) {
    zoneHeard.push_back(entry.hook + ":" + entry.other);
  }
  // The whole list is compared, so a collision hook or a repeated enter on a trigger would fail
  // this too.
  EXPECT_EQ(zoneHeard, (std::vector<std::string>{"triggerEnter:Ball", "triggerExit:Ball"}));
  std::vector<std::string> ballHeard;
  for (const auto& entry : ballLog.entries) {
    ballHeard.push_back(entry.hook + ":" + entry.other);
  }
  EXPECT_EQ(ballHeard, (std::vector<std::string>{"triggerEnter:Zone", "triggerExit:Zone"}));
  // Below -1 - 0.5 = -1.5 the whole ball has left the zone, so the exit was due.
  EXPECT_LT(y(falling), -1.5f);
}

TEST_F(ContactTest, DisablingAColliderEndsItsContacts) {
  buildLineOverFloor();
  runUntilEnter(*floorLog);
  // Only the collider is switched off; the log on the same entity stays enabled and still has to
  // hear the exit.
  segmentLog->entity().getComponent<BoxCollider2D>()->setEnabled(false);
  engine.runFrame();
  EXPECT_EQ(floorLog->count("exit"), 1);
  EXPECT_EQ(segmentLog->count("exit"), 1);
}

}  // namespace
}  // namespace platform::test
