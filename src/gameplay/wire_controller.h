#pragma once

#include "platform/core/component.h"

namespace Inkworks {

// A live wire: its two child looks take turns every kBlinkSeconds, child 0 first.
class WireController : public platform::Component {
 public:
  static constexpr float kBlinkSeconds = 0.2f;

  int counter = -1;

 private:
  void start() override;
  platform::Sequence CRBlink();
};

}  // namespace Inkworks
