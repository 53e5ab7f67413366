/*
 * Checks a queue that accepts functions from other threads and runs them on the thread that calls
 * runPosted. One test drains it by hand while four threads post; the other lets an engine's frames
 * drain it and then closes it.
 */
#include "platform/core/main_loop.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/engine.h"

namespace platform {
namespace {

TEST(MainLoopQueueTest, RunsWhatEveryThreadPostedOnceAndInEachThreadsOrder) {
  MainLoopQueue queue;
  constexpr int kThreads = 4;
  constexpr int kPosts = 2000;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&queue, &seen, t] {
      for (int i = 0; i < kPosts; ++i) {
        // Only the posted function touches `seen`, and it runs on the draining thread, so the
        // lists need no lock.
        queue.post([&seen, t, i] { seen[static_cast<size_t>(t)].push_back(i); });
      }
    });
  }
  // The main loop runs while the threads still post.
  for (int frame = 0; frame < 50; ++frame) {
    queue.runPosted();
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  // After the joins nothing more can arrive, so this run takes whatever the racing loop above left
  // behind.
  queue.runPosted();
  for (const std::vector<int>& one : seen) {
    ASSERT_EQ(one.size(), static_cast<size_t>(kPosts));
    for (int i = 0; i < kPosts; ++i) {
      ASSERT_EQ(one[static_cast<size_t>(i)], i);
    }
  }
}

TEST(MainLoopQueueTest, WorkPostedByWorkWaitsForTheNextFrameAndAClosedQueueDropsAll) {
  Engine engine;
  MainLoopQueue& queue = *engine.mainLoop();
  std::vector<uint64_t> ranAt;
  queue.post([&] {
    ranAt.push_back(engine.time().frameCount);
    queue.post([&] { ranAt.push_back(engine.time().frameCount); });
  });
  EXPECT_TRUE(ranAt.empty()) << "nothing runs outside a frame";
  engine.runFrames(3);
  // The outer function runs in frame 1, the one it posted in frame 2, and frame 3 repeats neither.
  EXPECT_EQ(ranAt, (std::vector<uint64_t>{1, 2}));

  int ran = 0;
  queue.post([&ran] { ++ran; });
  // Closing discards the work already waiting as well as what is posted later, so neither
  // increment happens.
  queue.close();
  queue.post([&ran] { ++ran; });
  engine.runFrames(2);
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace platform
