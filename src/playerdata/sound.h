#pragma once

#include <memory>

namespace platform {
class AudioClip;
}

namespace Inkworks {

// A clip the SoundManager plays, with the number of its plays counted as still running.
struct Sound {
  // Empty when its file was missing: playing it then does nothing.
  std::shared_ptr<const platform::AudioClip> clip;
  int simultaneousPlayCount = 0;
};

enum class PlayingState { Playing = 0, Paused = 1, Stopped = 2 };

}  // namespace Inkworks
