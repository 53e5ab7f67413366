#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace platform {

// State a module keeps for one owner instead of in a file-level global: one T per owner, made
// (default-constructed) on first use and destroyed with the owner, the last made first.
//   World::services():  state about the world's entities: the main camera found, the UI
//     selection, the tweens under way.
//   Engine::services(): state of the run: the pointer published by the InputSystem, the run
//     report, the open fonts, the art made, the run-long Instances to forget at shutdown, and
//     the game's own (the level chosen).
// Each module keeps its T private to its .cpp and reaches it through its static front
// (Camera::main(), ui::Selection, Input, RunReport, ...). References stay valid until the owner
// goes. A T's destructor may use other services; it must not expect ones made after it.
class Services {
 public:
  Services() = default;
  ~Services() { clear(); }
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  template <class T>
  T& get() {
    const void* key = &kKey<T>;
    for (const Slot& slot : slots_) {
      if (slot.key == key) {
        return *static_cast<T*>(slot.object.get());
      }
    }
    Erased object(new T(), [](void* p) { delete static_cast<T*>(p); });
    T& made = *static_cast<T*>(object.get());
    slots_.push_back({key, std::move(object)});
    return made;
  }

  // Destroys every service, the last made first.
  void clear() {
    while (!slots_.empty()) {
      Erased last = std::move(slots_.back().object);
      slots_.pop_back();
      last.reset();
    }
  }

 private:
  // One distinct address per type names its slot, without RTTI's string compares.
  template <class T>
  static constexpr char kKey = 0;

  using Erased = std::unique_ptr<void, void (*)(void*)>;
  struct Slot {
    const void* key;
    Erased object;
  };
  std::vector<Slot> slots_;
};

}  // namespace platform
