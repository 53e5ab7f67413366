/*
 * Applies the audience choice in two places, the engine's tutorial service and the clip recorder's
 * own switch; an unwatched run turns both off.
 */
#include "app/unwatched_run.h"

#include "platform/core/engine.h"
#include "platform/kit/clip_recorder.h"
#include "scenes/tutorial_overlay.h"

namespace app {

void SetRunAudience(platform::Engine& engine, RunAudience audience) {
  engine.services().get<scenes::TutorialOverlayRun>().included = audience.tutorial;
  platform::kit::setRecordingAllowed(audience.recording);
}

void PlayUnwatched(platform::Engine& engine) {
  SetRunAudience(engine, {.tutorial = false, .recording = false});
}

}  // namespace app
