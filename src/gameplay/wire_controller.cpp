/*
 * One endless sequence flips the sign of counter and shows the child that matches it.
 */
#include "gameplay/wire_controller.h"

#include "platform/core/entity.h"
#include "platform/core/transform.h"

namespace Inkworks {

void WireController::start() {
  startSequence(CRBlink());
}

platform::Sequence WireController::CRBlink() {
  while (true) {
    // From -1 the first flip gives 1, so child 0 shows first; 0 would never alternate.
    counter = -counter;
    if (transform().childCount() >= 2) {
      transform().child(0).entity().setActive(counter >= 0);
      transform().child(1).entity().setActive(counter < 0);
    }
    co_await platform::wait(kBlinkSeconds);
  }
}

}  // namespace Inkworks
