#pragma once

#include "platform/core/event.h"

namespace Inkworks {

// A static game event that starts with an empty handler attached, so raising it never needs
// to ask whether anyone listens.
template <class... Args>
class GameEvent : public platform::Event<Args...> {
 public:
  GameEvent() {
    this->subscribeForever([](Args...) {});
  }
};

}  // namespace Inkworks
