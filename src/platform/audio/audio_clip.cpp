/*
 * Builds clips in two ways. fromSamples converts mono samples at once, while load only probes the
 * file for its length and remembers the path, leaving the decoding to the first call of pcm. An
 * empty file_ marks that pcm_ is final, and both paths meet there.
 */
#include "platform/audio/audio_clip.h"

#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/audio/sdl_mixer/clip_decoder.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// The clip's samples in the mixer's format, or nothing (and one log line) when they cannot be
// used.
std::vector<std::uint8_t> convertMono(const std::string& name, const void* samples,
                                      std::size_t count, std::size_t bytes, MonoFormat format,
                                      int sampleRate) {
  if (count == 0 || sampleRate <= 0) {
    log::error("AudioClip '" + name + "': needs samples and a positive rate (got " +
               std::to_string(count) + " samples at " + std::to_string(sampleRate) + " Hz)");
    return {};
  }
  return convertMonoSamples(name, samples, bytes, format, sampleRate);
}

float secondsOf(std::size_t frames) {
  // Counts frames, not single samples: 22050 frames last half a second.
  return static_cast<float>(frames) / AudioClip::kSampleRate;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::filesystem::path& path) {
  const AudioDevice* device = AudioDevice::current();
  if (device == nullptr || !device->isOpen()) {
    log::error("AudioClip: cannot load " + path.string() + ": no audio device is open");
    return nullptr;
  }
  auto seconds = probeSoundFile(path);
  if (!seconds) {
    return nullptr;
  }
  // The constructors are private, so std::make_shared could not reach them.
  return std::shared_ptr<const AudioClip>(new AudioClip(path, static_cast<float>(*seconds)));
}

// Members are initialized in the order of their declaration, so seconds_ must stay declared before
// pcm_: it reads the size of pcm before the move empties it. 176400 bytes at 4 per frame are 44100
// frames, or one second.
AudioClip::AudioClip(std::string name, std::vector<std::uint8_t> pcm)
    : name_(std::move(name)),
      seconds_(secondsOf(pcm.size() / kBytesPerFrame)),
      pcm_(std::move(pcm)) {}

AudioClip::AudioClip(std::filesystem::path file, float seconds)
    : name_(file.stem().string()), seconds_(seconds), file_(std::move(file)) {}

std::span<const std::uint8_t> AudioClip::pcm() const {
  // The path is cleared even when decoding fails, so a bad file is tried once and then stays
  // empty. As pcm_ is not assigned again after that, a returned span holds for as long as the clip
  // lives.
  if (!file_.empty()) {
    pcm_ = decodeSoundFile(file_).value_or(std::vector<std::uint8_t>{});
    file_.clear();
  }
  return pcm_;
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name,
                                                        std::span<const std::int16_t> samples,
                                                        int sampleRate) {
  auto pcm = convertMono(name, samples.data(), samples.size(), samples.size_bytes(),
                         MonoFormat::Int16, sampleRate);
  if (pcm.empty()) {
    return nullptr;
  }
  // The name is moved only here because convertMono still needs it for its log line.
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(pcm)));
}

std::shared_ptr<const AudioClip> AudioClip::fromSamples(std::string name,
                                                        std::span<const float> samples,
                                                        int sampleRate) {
  auto pcm = convertMono(name, samples.data(), samples.size(), samples.size_bytes(),
                         MonoFormat::Float32, sampleRate);
  if (pcm.empty()) {
    return nullptr;
  }
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(pcm)));
}

}  // namespace platform
