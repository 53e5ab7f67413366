#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/entity.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace platform {

// The static Instances of the run, forgotten when the engine shuts down (after its world is
// gone), so the next engine starts with none and tests need no resets.
class RunLongInstances {
 public:
  RunLongInstances() = default;
  ~RunLongInstances() {
    for (auto& [instance, forget] : forgets_) {
      forget();
    }
  }
  RunLongInstances(const RunLongInstances&) = delete;
  RunLongInstances& operator=(const RunLongInstances&) = delete;

  template <class T>
  void add(Ref<T>& instance) {
    const void* key = &instance;
    if (std::ranges::none_of(forgets_, [key](const auto& entry) { return entry.first == key; })) {
      forgets_.emplace_back(key, [&instance] { instance.reset(); });
    }
  }

 private:
  std::vector<std::pair<const void*, std::function<void()>>> forgets_;
};

// Makes `instance` the running engine's to forget at shutdown.
template <class T>
void forgetAtShutdown(Ref<T>& instance) {
  Engine::current().services().get<RunLongInstances>().add(instance);
}

// For components that live for the whole run: the first one becomes `instance` and its
// entity is kept across scene loads; a copy that arrives with a later scene destroys its own
// entity at once. The engine forgets `instance` when it shuts down. Call from awake; returns
// whether `self` is the one kept.
template <class T>
bool keepFirstInstance(Ref<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    self.world().destroyImmediate(self.entity());
    return false;
  }
  instance = Ref<T>(&self);
  self.entity().keepAcrossLoads();
  forgetAtShutdown(instance);
  return true;
}

}  // namespace platform
