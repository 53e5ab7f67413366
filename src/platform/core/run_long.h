#pragma once

#include "platform/core/entity.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace platform {

// For components that live for the whole run: the first one becomes `instance` and its
// entity is kept across scene loads; a copy that arrives with a later scene destroys its own
// entity at once. Call from awake; returns whether `self` is the one kept.
template <class T>
bool keepFirstInstance(Ref<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    self.world().destroyImmediate(self.entity());
    return false;
  }
  instance = Ref<T>(&self);
  self.entity().keepAcrossLoads();
  return true;
}

}  // namespace platform
