#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A sound ready for the mixer. Its samples are kept in the mixer's own format (44100 Hz,
// signed 16-bit, stereo, interleaved, native byte order), converted once when the clip is made,
// so a play copies nothing. Clips are shared; a channel playing one keeps it alive.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(std::int16_t));

  // Decodes a WAV or OGG file; the clip is named after the file without its extension.
  // Decoding goes through the mixer, so an AudioDevice must be open (a silent one will do).
  // A missing or unreadable file, or no open device, gives nullptr and one log line naming
  // the file.
  static std::shared_ptr<const AudioClip> load(const std::filesystem::path& path);

  // Mono samples at any rate, as our synthesizers make them; needs no device. Floats run
  // from -1 to 1 (beyond is clipped). No samples or a rate that is not positive gives nullptr
  // and one log line.
  static std::shared_ptr<const AudioClip> fromSamples(std::string name,
                                                      std::span<const std::int16_t> samples,
                                                      int sampleRate);
  static std::shared_ptr<const AudioClip> fromSamples(std::string name,
                                                      std::span<const float> samples,
                                                      int sampleRate);

  const std::string& name() const { return name_; }
  // In seconds.
  float length() const { return static_cast<float>(frameCount()) / kSampleRate; }
  std::size_t frameCount() const { return pcm_.size() / kBytesPerFrame; }
  std::span<const std::uint8_t> pcm() const { return pcm_; }

 private:
  AudioClip(std::string name, std::vector<std::uint8_t> pcm)
      : name_(std::move(name)), pcm_(std::move(pcm)) {}

  std::string name_;
  std::vector<std::uint8_t> pcm_;
};

}  // namespace platform
