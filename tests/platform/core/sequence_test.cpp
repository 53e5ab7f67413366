/*
 * Checks when coroutines started on a component resume, and what ends them early. The waiter's
 * coroutines note a label and the frame number after each wait, and tests compare these with
 * frames counted at sixty per second. Most tests run one frame first, so sequences start in frame
 * 1 and the first possible resumption is in frame 2. Stopping, deactivating and destroying the
 * owner are checked through handles and through the lifetime of a shared local.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {
namespace {

struct Resumption {
  const char* what;
  uint64_t frame;
};

class Waiter : public Component {
 public:
  std::vector<Resumption> log;
  // Shared with the endless coroutine below: the number in it counts resumptions, and its lifetime
  // shows whether that coroutine's frame still exists.
  std::shared_ptr<int> witness = std::make_shared<int>(0);
  SequenceHandle handle;

  Sequence CRAll() {
    co_await nextFrame();
    mark("nextFrame");
    co_await wait(0.25);
    mark("wait");
    co_await waitRealtime(0.5);
    mark("waitRealtime");
    co_await endOfFrame();
    mark("endOfFrame");
  }

  Sequence CRHoldsALocal() {
    std::shared_ptr<int> local = witness;  // destroyed with the frame
    // Has no end of its own, so it runs until it is stopped or its owner is deactivated or
    // destroyed.
    while (true) {
      co_await nextFrame();
      ++*local;
    }
  }

  // A separate sequence is needed because CRAll reaches its real-time wait only after a game-time
  // wait, which never ends at time scale 0.
  Sequence CRRealtimeOnly() {
    co_await waitRealtime(0.5);
    mark("waitRealtime");
  }

  Sequence CRChild() {
    co_await wait(0.1);
    mark("child");
  }
  Sequence CRParent() {
    co_await startSequence(CRChild());
    mark("parent");
  }

  void Delayed() { mark("delayed"); }

 private:
  void mark(const char* what) { log.push_back({what, Time::frameCount()}); }
};

class SequenceTest : public ::testing::Test {
 protected:
  Engine engine;
  // Refers to a component owned by the engine's world, so `engine` must stay declared above it:
  // members are initialised in order of declaration.
  Waiter& waiter = engine.world().createEntity("w").addComponent<Waiter>();
};

TEST_F(SequenceTest, EachWaitResumesOnTheExpectedFrameAtSixtyFramesPerSecond) {
  engine.runFrame();  // frame 1: started from here, as from an update
  waiter.handle = waiter.startSequence(waiter.CRAll());
  engine.runFrames(60);
  // Each wait counts from the resumption before it, which puts the last mark in frame 47, well
  // within the 61 frames run.
  ASSERT_EQ(waiter.log.size(), 4u);
  EXPECT_EQ(waiter.log[0].frame, 2u);
  EXPECT_EQ(waiter.log[1].frame, 2u + 15);       // 0.25 s is 15 frames
  EXPECT_EQ(waiter.log[2].frame, 2u + 15 + 30);  // 0.5 s is 30 frames
  EXPECT_EQ(waiter.log[3].frame, 2u + 15 + 30) << "end of frame comes in the same frame";
  EXPECT_FALSE(waiter.handle.running());
}

TEST_F(SequenceTest, GameWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
  engine.runFrame();
  Time::setTimeScale(0);
  waiter.startSequence(waiter.CRAll());
  waiter.startSequence(waiter.CRRealtimeOnly());
  engine.runFrames(40);
  // nextFrame and the real-time wait ran; the game-time wait is frozen.
  ASSERT_EQ(waiter.log.size(), 2u);
  EXPECT_STREQ(waiter.log[0].what, "nextFrame");
  EXPECT_STREQ(waiter.log[1].what, "waitRealtime");
  // Half a second is 30 frames, counted from the start in frame 1.
  EXPECT_EQ(waiter.log[1].frame, 31u);
  Time::setTimeScale(1);
}

TEST_F(SequenceTest, DestroyedOwnerNeverResumesAndItsLocalsAreDestroyed) {
  engine.runFrame();
  waiter.startSequence(waiter.CRHoldsALocal());
  engine.runFrames(3);
  // One resumption in each of frames 2, 3 and 4.
  EXPECT_EQ(*waiter.witness, 3);
  std::weak_ptr<int> watch = waiter.witness;
  // From here the coroutine's local is the only owner, so `watch` expires exactly when the
  // coroutine frame is destroyed.
  waiter.witness.reset();
  EXPECT_FALSE(watch.expired()) << "the sequence's local still holds it";

  engine.world().destroyImmediate(waiter.entity());
  EXPECT_TRUE(watch.expired()) << "the coroutine frame went with its owner";
  engine.runFrames(3);  // nothing resumes; ASan would catch a resumed dead frame
}

TEST_F(SequenceTest, DeactivationStopsSequencesAndStopEndsOne) {
  engine.runFrame();
  SequenceHandle first = waiter.startSequence(waiter.CRHoldsALocal());
  EXPECT_TRUE(first.running());
  waiter.stopSequence(first);
  EXPECT_FALSE(first.running());

  SequenceHandle second = waiter.startSequence(waiter.CRHoldsALocal());
  waiter.entity().setActive(false);
  EXPECT_FALSE(second.running());
  // Has to exist before the refused start below, whose message it is meant to catch.
  platform::log::Capture capture;
  EXPECT_FALSE(waiter.startSequence(waiter.CRHoldsALocal()).running());
  EXPECT_TRUE(capture.contains("not active"));
}

TEST_F(SequenceTest, AwaitingAnotherSequenceResumesAfterItEnds) {
  engine.runFrame();
  waiter.startSequence(waiter.CRParent());
  // The child's 0.1 s takes about 6 frames, so ten leave room for the parent to go on after it.
  engine.runFrames(10);
  ASSERT_EQ(waiter.log.size(), 2u);
  EXPECT_STREQ(waiter.log[0].what, "child");
  EXPECT_STREQ(waiter.log[1].what, "parent");
  EXPECT_GE(waiter.log[1].frame, waiter.log[0].frame);
}

TEST_F(SequenceTest, DelayedCallsRunOnceWhenDueAndDieWithTheirOwner) {
  engine.runFrame();
  waiter.invoke(&Waiter::Delayed, 1.0f);
  EXPECT_TRUE(waiter.isInvoking());
  // One second is 60 frames from frame 1, so the call is due in frame 61. These 59 end at frame
  // 60, one short.
  engine.runFrames(59);
  EXPECT_TRUE(waiter.log.empty());
  engine.runFrame();
  ASSERT_EQ(waiter.log.size(), 1u);
  EXPECT_EQ(waiter.log[0].frame, 61u);
  engine.runFrames(60);
  EXPECT_EQ(waiter.log.size(), 1u);

  Waiter& other = engine.world().createEntity("o").addComponent<Waiter>();
  other.invoke(&Waiter::Delayed, 0.1f);
  engine.world().destroyImmediate(other.entity());
  engine.runFrames(10);  // would touch freed memory if the call outlived its owner
}

}  // namespace
}  // namespace platform
