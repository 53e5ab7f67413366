#pragma once

namespace platform {
class Engine;
}

namespace app {

// A run that nobody watches as it plays (a headless replay, a benchmark, the level solver's
// candidates): the in-game tutorial stays out of the level, whose finger was scripted for the
// level alone, and no clip is recorded, since each recorded frame is a frame drawn for nobody.
// Call before the first scene loads.
void PlayUnwatched(platform::Engine& engine);

}  // namespace app
