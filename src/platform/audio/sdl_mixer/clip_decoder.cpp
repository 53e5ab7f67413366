/*
 * Turns sound files and synthesized mono samples into raw bytes in the mixer's format, and
 * measures a file's length without decoding it. Files go through SDL_mixer, which converts to the
 * format it was opened with, while mono buffers go through SDL's own converter. Each failure is
 * logged here, so callers only need to test for an empty result.
 */
#include "platform/audio/sdl_mixer/clip_decoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstring>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// The mixer's format as SDL names it; the mixer is opened in exactly this format.
constexpr SDL_AudioFormat kMixerFormat = AUDIO_S16SYS;

}  // namespace

std::optional<double> probeSoundFile(const std::filesystem::path& path) {
  // The mixer's music reader opens a file by reading its header only.
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  if (music == nullptr) {
    log::error("AudioClip: cannot read " + path.string() + ": " + Mix_GetError());
    return std::nullopt;
  }
  double seconds = Mix_MusicDuration(music);
  Mix_FreeMusic(music);
  // The mixer reports an unknown duration as a negative number, so this catches that as well as
  // zero length.
  if (seconds <= 0) {
    log::error("AudioClip: " + path.string() + " holds no sound");
    return std::nullopt;
  }
  return seconds;
}

std::optional<std::vector<std::uint8_t>> decodeSoundFile(const std::filesystem::path& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) {
    log::error("AudioClip: cannot open " + path.string() + ": " + SDL_GetError());
    return std::nullopt;
  }
  // The 1 hands the file to the mixer, which closes it even when loading fails, so neither path
  // below closes it.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
  if (chunk == nullptr) {
    log::error("AudioClip: cannot decode " + path.string() + ": " + Mix_GetError());
    return std::nullopt;
  }
  // The samples belong to the chunk and must be copied out before it is freed.
  std::vector<std::uint8_t> pcm(chunk->abuf, chunk->abuf + chunk->alen);
  Mix_FreeChunk(chunk);
  return pcm;
}

// Whole-buffer conversion: SDL's streaming converter drops the tail of short sounds.
std::vector<std::uint8_t> convertMonoSamples(const std::string& name, const void* samples,
                                             std::size_t bytes, MonoFormat format, int sampleRate) {
  auto fail = [&name] {
    log::error("AudioClip '" + name + "': cannot convert its samples: " + SDL_GetError());
    return std::vector<std::uint8_t>();
  };
  SDL_AudioCVT cvt;
  // Only a negative result is an error; 0 means the formats already match and no conversion is
  // needed.
  if (SDL_BuildAudioCVT(&cvt, format == MonoFormat::Int16 ? AUDIO_S16SYS : AUDIO_F32SYS, 1,
                        sampleRate, kMixerFormat, AudioClip::kChannels,
                        AudioClip::kSampleRate) < 0) {
    return fail();
  }
  // SDL converts in place, so the buffer needs room for the largest stage: with a len_mult of 4,
  // 1000 input bytes get 4000, the input filling the first 1000.
  std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), samples, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) < 0) {
    return fail();
  }
  // The integer division drops a trailing partial frame: at 4 bytes a frame, 4003 converted bytes
  // become 4000.
  buffer.resize(static_cast<std::size_t>(cvt.len_cvt) / AudioClip::kBytesPerFrame *
                AudioClip::kBytesPerFrame);
  return buffer;
}

}  // namespace platform
