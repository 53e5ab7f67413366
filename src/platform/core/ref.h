#pragma once

#include <cassert>
#include <memory>
#include <type_traits>

namespace platform {

// Base of everything a Ref can point at. Its life token turns false the moment the object is
// destroyed, even if its memory is reclaimed later.
class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = false; }

  bool isAlive() const { return *alive_; }
  const std::shared_ptr<const bool>& lifeToken() const { return token_; }

 protected:
  void markDestroyed() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_;
  std::shared_ptr<const bool> token_ = alive_;
};

// A weak handle: answers whether its target is still alive and gives it only then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): Ref x = nullptr reads well.
  Ref(T* target)          // NOLINT(google-explicit-constructor)
      : target_(target), alive_(target ? target->lifeToken() : nullptr) {}
  Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(
      const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : Ref(other.get()) {}

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  bool alive() const { return get() != nullptr; }
  explicit operator bool() const { return alive(); }
  T* operator->() const {
    assert(alive() && "Ref used after its target was destroyed");
    return target_;
  }
  T& operator*() const { return *operator->(); }
  void reset() { *this = Ref(); }

  // Two handles are equal when they name the same target, alive or not.
  bool operator==(const Ref& other) const { return target_ == other.target_; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace platform
