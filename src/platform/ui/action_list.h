#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/ref.h"

namespace platform::ui {

// The operations a control calls when it acts (a button's click), in the order they were bound.
// Each names a component and one of its member operations with fixed arguments, as a scene
// wires a button to `GameplayUIManager::ShowHint` or `OpenMenu(true)`. A call whose component
// was destroyed is skipped.
class ActionList {
 public:
  template <class T, class... Params, class... Args>
  requires(sizeof...(Params) ==
           sizeof...(Args)) void bind(T& target, void (T::*operation)(Params...), Args&&... args) {
    Ref<T> receiver(&target);
    std::tuple<std::decay_t<Params>...> arguments(std::forward<Args>(args)...);
    calls_.push_back([receiver, operation, arguments] {
      if (T* alive = receiver.get()) {
        std::apply([&](const auto&... values) { (alive->*operation)(values...); }, arguments);
      }
    });
  }

  // Calls every bound operation; binding or clearing during the calls affects the next time.
  void invoke() const {
    const std::vector<std::function<void()>> snapshot = calls_;
    for (const auto& call : snapshot) {
      call();
    }
  }

 private:
  std::vector<std::function<void()>> calls_;
};

}  // namespace platform::ui
