#include "platform/audio/sdl_mixer/mixer_output.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// About 23 ms at 44100 Hz: short enough for a tap to sound at once.
constexpr int kFramesPerBuffer = 1024;

// Opens SDL audio and the mixer in the clips' format; gives the reason when it cannot.
std::string openMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return SDL_GetError();
  }
  // No format changes allowed: SDL converts for the hardware, and clips stay playable as made.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels,
                          kFramesPerBuffer, nullptr, 0) != 0) {
    std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
  }
  return {};
}

int toMixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerOutput::MixerOutput(AudioDevice::Output output) {
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    log::warning(std::string("AudioDevice: OGG files cannot be decoded: ") + Mix_GetError());
  }
  if (output == AudioDevice::Output::Silent) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    fellBackToDummy_ = true;
  }
  std::string failure = openMixer();
  if (!failure.empty() && output == AudioDevice::Output::Silent) {
    log::error("AudioDevice: the dummy driver did not open (" + failure + "); sounds are off.");
    return;
  }
  if (!failure.empty()) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    fellBackToDummy_ = true;
    std::string dummyFailure = openMixer();
    if (!dummyFailure.empty()) {
      log::error("AudioDevice: no audio device opened (" + failure +
                 "), not even the dummy driver (" + dummyFailure + "); sounds are off.");
      return;
    }
    log::warning("AudioDevice: no audio device opened (" + failure +
                 "); running silent on the dummy driver.");
  }
  open_ = true;
  driverName_ = SDL_GetCurrentAudioDriver();
  chunks_ = std::vector<Mix_Chunk>(Mix_AllocateChannels(AudioDevice::kMixerChannels));
  // The mixer stamps a pause with the tick count, and a stamp of 0 reads as not paused.
  while (SDL_GetTicks() == 0) {
    SDL_Delay(1);
  }
}

MixerOutput::~MixerOutput() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
  if (fellBackToDummy_) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
}

bool MixerOutput::play(int channel, std::span<const std::uint8_t> pcm, float volume, bool loop,
                       std::string& error) {
  Mix_Chunk& chunk = chunks_[channel];
  // The mixer only reads the samples.
  chunk.abuf = const_cast<Uint8*>(pcm.data());
  chunk.alen = static_cast<Uint32>(pcm.size());
  chunk.allocated = 0;
  chunk.volume = MIX_MAX_VOLUME;
  Mix_Volume(channel, toMixerVolume(volume));
  if (Mix_PlayChannel(channel, &chunk, loop ? -1 : 0) < 0) {
    error = Mix_GetError();
    return false;
  }
  return true;
}

bool MixerOutput::isPlaying(int channel) const {
  return Mix_Playing(channel) != 0;
}

bool MixerOutput::isPaused(int channel) const {
  return Mix_Paused(channel) != 0;
}

void MixerOutput::pause(int channel) {
  Mix_Pause(channel);
}

void MixerOutput::resume(int channel) {
  Mix_Resume(channel);
}

void MixerOutput::halt(int channel) {
  Mix_HaltChannel(channel);
}

void MixerOutput::setVolume(int channel, float volume) {
  Mix_Volume(channel, toMixerVolume(volume));
}

float MixerOutput::volume(int channel) const {
  return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

int MixerOutput::playingCount() const {
  return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace platform
