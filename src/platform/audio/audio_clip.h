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
// signed 16-bit, stereo, interleaved, native byte order), converted once, so a play copies
// nothing. A clip made from samples converts them at once; a clip loaded from a file decodes
// and converts it when its samples are first asked for (its first play), which keeps starting
// up quick and a silent run from decoding anything. Clips are shared; a channel playing one
// keeps it alive. Main thread only.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;
  static constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(std::int16_t));

  // A WAV or OGG file; the clip is named after the file without its extension. Only the
  // file's header is read now. Decoding goes through the mixer, so an AudioDevice must be open
  // (a silent one will do). A missing file, one that is no sound the mixer knows, or no open
  // device gives nullptr and one log line naming the file.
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
  // In seconds; known without decoding.
  float length() const { return seconds_; }
  // The samples, decoding a file's on the first call; empty when that fails (logged once).
  std::span<const std::uint8_t> pcm() const;
  std::size_t frameCount() const { return pcm().size() / kBytesPerFrame; }
  // Whether the samples are in memory: always for a clip made from samples.
  bool decoded() const { return file_.empty(); }

 private:
  AudioClip(std::string name, std::vector<std::uint8_t> pcm);
  AudioClip(std::filesystem::path file, float seconds);

  std::string name_;
  float seconds_ = 0;
  // Still to decode; emptied once it has been tried.
  mutable std::filesystem::path file_;
  mutable std::vector<std::uint8_t> pcm_;
};

}  // namespace platform
