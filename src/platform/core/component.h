#pragma once

#include <string>
#include <string_view>

#include <functional>

#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace platform {

class Entity;
class Transform;
class Collider2D;
class World;
struct Collision2D;

// Base of every behaviour. The engine drives the lifecycle; subclasses override the private
// hooks they need, and only the engine calls them:
//   awake (once, when the entity first becomes live and active), onEnable / onDisable (each time
//   the component becomes active and enabled, or stops being), start (once, before the first
//   update), update and lateUpdate (each frame), fixedUpdate (each physics step, before the
//   physics world steps), onDestroy (once), and the contact hooks (after each physics step,
//   through ContactDispatch).
class Component : public Object {
 public:
  ~Component() override;

  Entity& entity() const { return *entity_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* getComponent() const;

  // Runs the sequence now until its first wait. Refused with a log line while the entity is
  // inactive. The sequence lives no longer than this component and ends when the entity is
  // deactivated.
  SequenceHandle startSequence(Sequence sequence);
  void stopSequence(const SequenceHandle& handle);
  void stopAllSequences();

  // Calls one of this component's own operations after `delay` game seconds.
  template <class T>
  void invoke(void (T::*operation)(), float delay);
  void cancelInvokes();
  bool isInvoking() const;

 protected:
  Component() = default;

 private:
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  // The default hooks note that nobody listens, so the engine skips them from then on.
  virtual void update() { listensToUpdate_ = false; }
  virtual void lateUpdate() { listensToLateUpdate_ = false; }
  virtual void fixedUpdate() { listensToFixedUpdate_ = false; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionStay2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}

  void scheduleCall(std::function<void()> call, float delay);

  Entity* entity_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;  // onEnable ran without a matching onDisable yet
  bool started_ = false;
  bool destroyed_ = false;
  bool listensToUpdate_ = true;
  bool listensToLateUpdate_ = true;
  bool listensToFixedUpdate_ = true;

  friend class Entity;
  friend class World;
  friend class Lifecycle;
  friend class ContactDispatch;
};

}  // namespace platform

// Entity completes the templates above.
#include "platform/core/entity.h"
