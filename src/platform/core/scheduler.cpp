/*
 * Drives coroutines and delayed calls by polling from the frame loop. A sequence runs until a
 * co_await, whose await_suspend writes the wake condition into its record through noteWait; later
 * passes resume the records whose condition holds. Finishing a record destroys its coroutine frame
 * at once but leaves the record listed until compact runs at the end of a pass, so indexes stay
 * valid while sequences start and stop one another.
 */
#include "platform/core/scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/component.h"
#include "platform/core/log.h"

namespace platform {
namespace {
// Frame times are sums of 1/60; without slack a 0.25 s wait could land one frame late.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// Swallowing the exception lets the coroutine reach its final suspend, so resume sees it as done
// and finishes it like a normal return.
void Sequence::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    log::error(std::string("A sequence stopped on an error: ") + e.what());
  } catch (...) {
    log::error("A sequence stopped on an unknown error.");
  }
}

void WaitRequest::await_suspend(Sequence::Handle handle) const {
  SequenceRecord* record = handle.promise().record;
  record->scheduler->noteWait(*record, kind, seconds);
}

bool SequenceHandle::running() const {
  auto record = record_.lock();
  return record && !record->finished;
}

void SequenceHandle::await_suspend(Sequence::Handle waiter) const {
  SequenceRecord* record = waiter.promise().record;
  // Held weakly: once the awaited record is compacted away the lock fails, which isDue also takes
  // as ended.
  record->awaited = record_;
  record->scheduler->noteWait(*record, WakeKind::OtherSequence, 0);
}

// Coroutine handles free nothing by themselves, so the frames of unfinished sequences are
// destroyed here.
Scheduler::~Scheduler() {
  for (auto& record : records_) {
    if (!record->finished) {
      finish(*record);
    }
  }
}

SequenceHandle Scheduler::start(Component& owner, Sequence sequence) {
  auto record = std::make_shared<SequenceRecord>();
  record->handle = sequence.release();
  record->owner = &owner;
  record->scheduler = this;
  // Must be set before the first resume, since await_suspend reaches the scheduler through the
  // promise's record.
  record->handle.promise().record = record.get();
  records_.push_back(record);
  resume(record);
  return SequenceHandle(record);
}

void Scheduler::noteWait(SequenceRecord& record, WakeKind kind, double seconds) {
  record.kind = kind;
  record.issuedFrame = time_.frameCount;
  record.issuedAtEndOfFrame = inEndOfFrame_;
  // At game time 2.0, a wait of 0.25 s gives a wakeAt of 2.25. The other kinds leave wakeAt alone
  // because isDue does not read it for them.
  if (kind == WakeKind::GameTime) {
    record.wakeAt = time_.gameTime + seconds;
  } else if (kind == WakeKind::RealTime) {
    record.wakeAt = time_.realTime + seconds;
  }
}

void Scheduler::resume(const std::shared_ptr<SequenceRecord>& record) {
  record->running = true;
  // Clears the wait just served; the next co_await in the body overwrites it through noteWait.
  record->kind = WakeKind::Now;
  record->handle.resume();
  record->running = false;
  if (record->handle.done() || record->cancelled) {
    finish(*record);
  }
}

void Scheduler::finish(SequenceRecord& record) {
  // Set before the frame is destroyed, so a destructor of one of its locals that stops this
  // sequence finds it finished and does not destroy it twice.
  record.finished = true;
  if (record.handle) {
    record.handle.destroy();
    record.handle = nullptr;
  }
}

void Scheduler::cancel(SequenceRecord& record) {
  if (record.finished) {
    return;
  }
  if (record.running) {
    // A sequence that ends its own owner: destroy the frame once it suspends.
    record.cancelled = true;
  } else {
    finish(record);
  }
}

void Scheduler::stop(const SequenceHandle& handle) {
  if (auto record = handle.record_.lock()) {
    cancel(*record);
  }
}

void Scheduler::stopAll(const Component& owner) {
  for (auto& record : records_) {
    if (record->owner == &owner) {
      cancel(*record);
    }
  }
}

bool Scheduler::isDue(const SequenceRecord& record) const {
  if (record.finished || record.running) {
    return false;
  }
  // Timed waits also need a later frame: a wait of 0 s issued in frame 10 resumes in frame 11 at
  // the earliest, so a loop around it cannot spin within one frame.
  bool laterFrame = time_.frameCount > record.issuedFrame;
  switch (record.kind) {
    case WakeKind::Now:
    case WakeKind::EndOfFrame:
      return false;
    case WakeKind::NextFrame:
      return laterFrame;
    case WakeKind::GameTime:
      return laterFrame && time_.gameTime + kTimeSlack >= record.wakeAt;
    case WakeKind::RealTime:
      return laterFrame && time_.realTime + kTimeSlack >= record.wakeAt;
    // Has no later-frame test: a waiter listed after the sequence it awaits can resume in the same
    // pass that ends it, one listed before it only in the next.
    case WakeKind::OtherSequence: {
      auto awaited = record.awaited.lock();
      return !awaited || awaited->finished;
    }
  }
  return false;
}

void Scheduler::resumeDue() {
  // Sequences started meanwhile ran to their first wait already; they are not looked at now.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, not a reference: the resumed body may start sequences and reallocate the list.
    std::shared_ptr<SequenceRecord> record = records_[i];
    if (isDue(*record)) {
      resume(record);
    }
  }
  runDueCalls();
  compact();
}

void Scheduler::resumeEndOfFrame() {
  inEndOfFrame_ = true;
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<SequenceRecord> record = records_[i];
    // A wait issued during this very pass is left for the next frame. Asked for in frame 7 before
    // the pass, it resumes in frame 7; asked for again from within the pass, it resumes in frame
    // 8.
    bool waitsNow = record->kind == WakeKind::EndOfFrame && !record->finished &&
                    !(record->issuedAtEndOfFrame && record->issuedFrame == time_.frameCount);
    if (waitsNow) {
      resume(record);
    }
  }
  inEndOfFrame_ = false;
  compact();
}

void Scheduler::schedule(Component& owner, std::function<void()> call, float delay) {
  calls_.push_back(
      {Ref<Component>(&owner), &owner, std::move(call), time_.gameTime + delay, time_.frameCount});
}

void Scheduler::cancelCalls(const Component& owner) {
  for (auto& call : calls_) {
    if (call.ownerAddress == &owner) {
      // Only marked, since a running delayed call may cancel others while runDueCalls walks the
      // list; compact erases them.
      call.done = true;
    }
  }
}

bool Scheduler::hasCalls(const Component& owner) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
    return !call.done && call.ownerAddress == &owner && call.owner.alive();
  });
}

void Scheduler::runDueCalls() {
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    DelayedCall& call = calls_[i];
    if (call.done || !call.owner.alive()) {
      call.done = true;
      continue;
    }
    if (time_.frameCount > call.issuedFrame && time_.gameTime + kTimeSlack >= call.dueAt) {
      // Marked before it runs, so hasCalls no longer counts it when asked from inside the call.
      call.done = true;
      // Moved out first: the call may schedule more calls and grow the list under us.
      std::function<void()> run = std::move(call.call);
      run();
    }
  }
}

void Scheduler::compact() {
  std::erase_if(records_, [](const auto& record) { return record->finished; });
  std::erase_if(calls_, [](const DelayedCall& call) { return call.done; });
}

size_t Scheduler::runningCount() const {
  return std::count_if(records_.begin(), records_.end(),
                       [](const auto& record) { return !record->finished; });
}

}  // namespace platform
