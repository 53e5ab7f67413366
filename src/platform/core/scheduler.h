#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"

namespace platform {

class Component;
class Scheduler;

// One running sequence and what it waits for.
struct SequenceRecord {
  Sequence::Handle handle;
  Component* owner = nullptr;
  Scheduler* scheduler = nullptr;
  WakeKind kind = WakeKind::Now;
  double wakeAt = 0;
  uint64_t issuedFrame = 0;
  bool issuedAtEndOfFrame = false;
  std::weak_ptr<SequenceRecord> awaited;
  bool running = false;
  bool finished = false;
  bool cancelled = false;
};

// Runs the sequences and delayed calls of one world, each owned by a component.
class Scheduler {
 public:
  explicit Scheduler(const TimeState& time) : time_(time) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  SequenceHandle start(Component& owner, Sequence sequence);
  void stop(const SequenceHandle& handle);
  void stopAll(const Component& owner);

  void schedule(Component& owner, std::function<void()> call, float delay);
  void cancelCalls(const Component& owner);
  bool hasCalls(const Component& owner) const;

  // Frame step 5: sequences waiting for time, the next frame or another sequence, then the
  // delayed calls that are due.
  void resumeDue();
  // Frame step 7: sequences waiting for the end of this frame.
  void resumeEndOfFrame();

  void noteWait(SequenceRecord& record, WakeKind kind, double seconds);
  size_t runningCount() const;

 private:
  struct DelayedCall {
    Ref<Component> owner;
    const Component* ownerAddress;
    std::function<void()> call;
    double dueAt;
    uint64_t issuedFrame;
    bool done = false;
  };

  bool isDue(const SequenceRecord& record) const;
  void resume(const std::shared_ptr<SequenceRecord>& record);
  void finish(SequenceRecord& record);
  void cancel(SequenceRecord& record);
  void runDueCalls();
  void compact();

  const TimeState& time_;
  bool inEndOfFrame_ = false;
  std::vector<std::shared_ptr<SequenceRecord>> records_;
  std::vector<DelayedCall> calls_;
};

}  // namespace platform
