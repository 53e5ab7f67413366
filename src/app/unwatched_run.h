#pragma once

namespace platform {
class Engine;
}

namespace app {

// What a run shows beyond the level itself, decided once by who plays it. Call before the
// first scene loads.
struct RunAudience {
  // The in-game tutorial: for a player at the window, never for a finger scripted for the level
  // alone.
  bool tutorial = true;
  // The clip the share panel offers: each recorded frame is drawn whether anybody sees it or not.
  bool recording = true;
};
void SetRunAudience(platform::Engine& engine, RunAudience audience);

// A run that nobody watches as it plays (a headless replay, a benchmark, the level solver's
// candidates): no tutorial, no clip.
void PlayUnwatched(platform::Engine& engine);

}  // namespace app
