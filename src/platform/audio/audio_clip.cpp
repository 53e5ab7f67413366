#include "platform/audio/audio_clip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// The mixer's format as SDL names it; AudioDevice opens the mixer in exactly this format.
constexpr SDL_AudioFormat kMixerFormat = AUDIO_S16SYS;

// The clip's samples in the mixer's format, or nothing (and one log line) when they cannot be
// used. Whole-buffer conversion: SDL's streaming converter drops the tail of short sounds.
std::vector<std::uint8_t> convertMono(const std::string& name, const void* samples,
                                      std::size_t count, std::size_t bytes, SDL_AudioFormat format,
                                      int sampleRate) {
  if (count == 0 || sampleRate <= 0) {
    log::error("AudioClip '" + name + "': needs samples and a positive rate (got " +
               std::to_string(count) + " samples at " + std::to_string(sampleRate) + " Hz)");
    return {};
  }
  auto fail = [&name] {
    log::error("AudioClip '" + name + "': cannot convert its samples: " + SDL_GetError());
    return std::vector<std::uint8_t>();
  };
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, 1, sampleRate, kMixerFormat, AudioClip::kChannels,
                        AudioClip::kSampleRate) < 0) {
    return fail();
  }
  std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), samples, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) < 0) {
    return fail();
  }
  buffer.resize(static_cast<std::size_t>(cvt.len_cvt) / AudioClip::kBytesPerFrame *
                AudioClip::kBytesPerFrame);
  return buffer;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& path) {
  const AudioDevice* device = AudioDevice::current();
  if (device == nullptr || !device->isOpen()) {
    log::error("AudioClip: cannot load " + path.string() + ": no audio device is open");
    return nullptr;
  }
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) {
    log::error("AudioClip: cannot open " + path.string() + ": " + SDL_GetError());
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
  if (chunk == nullptr) {
    log::error("AudioClip: cannot decode " + path.string() + ": " + Mix_GetError());
    return nullptr;
  }
  std::vector<std::uint8_t> pcm(chunk->abuf, chunk->abuf + chunk->alen);
  Mix_FreeChunk(chunk);
  return std::shared_ptr<const AudioClip>(new AudioClip(path.stem().string(), std::move(pcm)));
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name,
                                                        std::span<const std::int16_t> samples,
                                                        int sampleRate) {
  auto pcm = convertMono(name, samples.data(), samples.size(), samples.size_bytes(), AUDIO_S16SYS,
                         sampleRate);
  if (pcm.empty()) {
    return nullptr;
  }
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(pcm)));
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name,
                                                        std::span<const float> samples,
                                                        int sampleRate) {
  auto pcm = convertMono(name, samples.data(), samples.size(), samples.size_bytes(), AUDIO_F32SYS,
                         sampleRate);
  if (pcm.empty()) {
    return nullptr;
  }
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(pcm)));
}

}  // namespace platform
