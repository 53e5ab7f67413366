/*
 * Pins down which handlers an event calls, in what order, and when the subscription that each one
 * returned stops counting. The handlers capture a local list or counter by reference, so each test
 * raises the event and then compares what was noted. Subscriptions are changed between raises, in
 * the middle of one, and after the event is gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"

namespace platform {
namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderWithTheirArguments) {
  Event<int, bool> changed;
  std::vector<std::string> calls;
  Subscription a = changed.subscribe(
      [&](int v, bool f) { calls.push_back("a" + std::to_string(v) + (f ? "t" : "f")); });
  Subscription b =
      changed.subscribe([&](int v, bool) { calls.push_back("b" + std::to_string(v)); });
  changed.raise(3, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a3t", "b3"}));
}

TEST(EventTest, ChangesDuringARaiseAreSafe) {
  Event<> fired;
  std::vector<std::string> calls;
  // Declared ahead of the first handler, which captures it and resets it, but assigned after that
  // handler subscribes so that its turn comes later in the raise.
  Subscription second;
  std::optional<Subscription> late;
  Subscription first = fired.subscribe([&] {
    calls.emplace_back("first");
    second.reset();  // dropped while the raise is under way: not called any more
    if (!late) {
      late = fired.subscribe([&] { calls.emplace_back("late"); });
    }
  });
  second = fired.subscribe([&] { calls.emplace_back("second"); });
  fired.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"})) << "a handler added meanwhile waits";
  fired.raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(EventTest, ScopedSubscriptionsDisconnectWhenDroppedOrMoved) {
  Event<> fired;
  int count = 0;
  {
    Subscription scoped = fired.subscribe([&] { ++count; });
    // The move hands the connection on without doubling it: one raise counts once, and the scope's
    // end disconnects it.
    Subscription moved = std::move(scoped);
    fired.raise();
  }
  fired.raise();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(fired.handlerCount(), 0u);
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
  Subscription survivor;
  {
    Event<> shortLived;
    survivor = shortLived.subscribe([] {});
  }
  survivor.reset();  // must not touch the dead event
}

}  // namespace
}  // namespace platform
