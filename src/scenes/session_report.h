#pragma once

#include "platform/core/component.h"

namespace scenes {

// Keeps the run's summary up to date with the play session: the level, how it stands, the
// score, the hearts, the ink left, the lines drawn, the screen shown and the alerts open. Headless
// runs print it at exit.
class SessionReport final : public platform::Component {
 private:
  void lateUpdate() override;
};

}  // namespace scenes
