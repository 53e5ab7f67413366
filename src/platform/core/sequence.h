#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>

namespace platform {

class Component;
struct SequenceRecord;

// A timed sequence: a coroutine a component starts with startSequence. Write it as a member
// operation returning Sequence, take parameters by value, never as a capturing lambda:
//
//   Sequence CRBlink() {
//     while (true) { flip(); co_await wait(0.2f); }
//   }
//
// Its frame belongs to the owning component; destroying the component destroys the frame.
class Sequence {
 public:
  struct promise_type {
    SequenceRecord* record = nullptr;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Sequence& operator=(Sequence&&) = delete;
  Sequence(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) {
      handle_.destroy();
    }
  }

  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Names a started sequence; stays valid (and answers not running) after the sequence ends.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  bool running() const;
  // Awaiting a handle waits until that sequence ends.
  bool await_ready() const noexcept { return !running(); }
  void await_suspend(Sequence::Handle waiter) const;
  void await_resume() const noexcept {}

 private:
  explicit SequenceHandle(std::weak_ptr<SequenceRecord> record) : record_(std::move(record)) {}
  std::weak_ptr<SequenceRecord> record_;
  friend class Component;
  friend class Scheduler;
};

enum class WakeKind { Now, GameTime, RealTime, NextFrame, EndOfFrame, OtherSequence };

struct WaitRequest {
  WakeKind kind;
  double seconds = 0;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const;
  void await_resume() const noexcept {}
};

// Resumes when `seconds` of game time have passed (scaled by the time scale).
inline WaitRequest wait(double seconds) {
  return {WakeKind::GameTime, seconds};
}
// Resumes when `seconds` of real time have passed, whatever the time scale.
inline WaitRequest waitRealtime(double seconds) {
  return {WakeKind::RealTime, seconds};
}
// Resumes in the next frame, after update.
inline WaitRequest nextFrame() {
  return {WakeKind::NextFrame};
}
// Resumes after this frame was drawn.
inline WaitRequest endOfFrame() {
  return {WakeKind::EndOfFrame};
}

}  // namespace platform
