#pragma once

#include <cstdlib>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform::test {

// Tests never reach real speakers: unless the run names a driver, SDL takes its dummy one.
// A fixture puts this first, so the driver is chosen before any device opens.
struct DummyAudioDriver {
  DummyAudioDriver() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

// A quiet sine at the mixer's rate.
inline std::shared_ptr<const AudioClip> tone(float seconds, std::string name = "tone") {
  const auto count = static_cast<std::size_t>(seconds * AudioClip::kSampleRate);
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<std::int16_t>(
        2000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / AudioClip::kSampleRate));
  }
  return AudioClip::fromSamples(std::move(name), samples, AudioClip::kSampleRate);
}

// The mixer plays in real time on its own thread, so a test waits for an ending instead of
// timing it: polls until `done` holds, giving up after a few seconds.
template <class Condition>
bool eventually(Condition done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace platform::test
