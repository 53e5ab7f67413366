#include "app/unwatched_run.h"

#include "platform/core/engine.h"
#include "platform/kit/clip_recorder.h"
#include "scenes/tutorial_overlay.h"

namespace app {

void PlayUnwatched(platform::Engine& engine) {
  engine.services().get<scenes::TutorialOverlayRun>().included = false;
  platform::kit::setRecordingAllowed(false);
}

}  // namespace app
