/*
 * Connects a component to its entity, its world and the world's scheduler. Sequences and delayed
 * calls are handed over with this component as their owner, which is how the stop and cancel calls
 * find them again.
 */
#include "platform/core/component.h"

#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const {
  return entity_->transform();
}

World& Component::world() const {
  return entity_->world();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  enabled_ = enabled;
  // The flag is already set at this point, so the lifecycle sees the new value.
  Lifecycle::refresh(*this);
}

// This follows running_, not enabled_: an enabled component on an inactive entity gives false.
bool Component::isActiveAndEnabled() const {
  return running_;
}

SequenceHandle Component::startSequence(Sequence sequence) {
  if (destroyed_ || !entity_->isLive() || !entity_->activeInHierarchy()) {
    log::warning("A sequence of entity '" + entity_->name() +
                 "' was not started: the entity is not active.");
    return {};
  }
  return world().scheduler().start(*this, std::move(sequence));
}

void Component::stopSequence(const SequenceHandle& handle) {
  world().scheduler().stop(handle);
}

void Component::stopAllSequences() {
  world().scheduler().stopAll(*this);
}

// Unlike a sequence, a call is accepted while the entity is inactive; on a destroyed component it
// is dropped without a log line.
void Component::scheduleCall(std::function<void()> call, float delay) {
  if (!destroyed_) {
    world().scheduler().schedule(*this, std::move(call), delay);
  }
}

void Component::cancelInvokes() {
  world().scheduler().cancelCalls(*this);
}

bool Component::isInvoking() const {
  return world().scheduler().hasCalls(*this);
}

}  // namespace platform
