#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Disconnects its handler when dropped or reset. Move-only; a copy would double-disconnect.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Subscription(Subscription&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  void reset() {
    if (auto disconnect = std::exchange(disconnect_, {})) {
      disconnect();
    }
  }
  bool connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

// A multicast event. Handlers run in subscription order. A handler added during a raise first
// runs at the next raise; one removed during a raise is not called again, not even later in
// that same raise, so a destroyed subscriber is never reached.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{std::move(handler), true});
    slots_->push_back(slot);
    std::weak_ptr<Slots> list = slots_;
    std::weak_ptr<Slot> weakSlot = slot;
    return Subscription([list, weakSlot] {
      auto slots = list.lock();
      auto dropped = weakSlot.lock();
      if (!slots || !dropped) {
        return;
      }
      dropped->connected = false;
      std::erase(*slots, dropped);
    });
  }

  // For handlers that live as long as the program, such as an event's empty first handler.
  void subscribeForever(Handler handler) {
    slots_->push_back(std::make_shared<Slot>(Slot{std::move(handler), true}));
  }

  void raise(Args... args) const {
    // A snapshot keeps the iteration valid while handlers change the list.
    const Slots snapshot = *slots_;
    for (const auto& slot : snapshot) {
      if (slot->connected) {
        slot->handler(args...);
      }
    }
  }

  size_t handlerCount() const { return slots_->size(); }

 private:
  struct Slot {
    Handler handler;
    bool connected;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;
  std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace platform
