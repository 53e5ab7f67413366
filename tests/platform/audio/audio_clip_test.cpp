/*
 * Checks how a sound clip comes into being, either built from samples in memory or loaded from a
 * file, and how it ends up as 16-bit stereo PCM at the mixer's rate. The WAV files are assembled
 * byte by byte and written to a temporary folder, so no sound assets are needed. Building from
 * samples works with no device open, whereas loading needs one, so the loading tests share a
 * fixture that holds a device. A refused clip shows as a null pointer together with a captured log
 * line.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../storage/temp_folder.h"
#include "audio_test_support.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// The PCM is a block of bytes, so it is copied into 16-bit values instead of being read through a
// cast pointer. Left and right alternate: frame i sits at 2 * i and 2 * i + 1.
std::vector<std::int16_t> leftAndRight(const AudioClip& clip) {
  std::vector<std::int16_t> values(clip.pcm().size() / sizeof(std::int16_t));
  std::memcpy(values.data(), clip.pcm().data(), clip.pcm().size());
  return values;
}

// A 16-bit mono PCM WAV file.
std::string wavFile(int sampleRate, const std::vector<std::int16_t>& samples) {
  std::string bytes;
  // Writes the low `size` bytes of a value, lowest byte first as WAV wants them: put(16, 4)
  // appends 16, 0, 0, 0.
  auto put = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
      bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    }
  };
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  bytes += "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
  // header make 36, then come the samples.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(static_cast<std::uint32_t>(sampleRate), 4);
  // Bytes per second, at one channel of two bytes a sample: 22050 Hz gives 44100.
  put(static_cast<std::uint32_t>(sampleRate) * 2, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(dataSize, 4);
  for (std::int16_t sample : samples) {
    put(static_cast<std::uint16_t>(sample), 2);
  }
  return bytes;
}

TEST(AudioClipTest, FromSamplesLastsAsLongAsItsSamples) {
  struct Case {
    int sampleRate;
    std::size_t count;
    bool asFloat;
    float seconds;
  };
  // The lengths are count / sampleRate. 5512 samples at 22050 Hz last 0.24998 s, which the
  // tolerance of a millisecond lets pass as 0.25.
  const std::vector<Case> cases = {
      {44100, 22050, false, 0.5f}, {22050, 5512, false, 0.25f}, {8000, 8000, true, 1.0f},
      {48000, 1200, true, 0.025f}, {11025, 11025, false, 1.0f},
  };
  for (const Case& c : cases) {
    auto clip =
        c.asFloat
            ? AudioClip::fromSamples("c", std::vector<float>(c.count, 0.1f), c.sampleRate)
            : AudioClip::fromSamples("c", std::vector<std::int16_t>(c.count, 100), c.sampleRate);
    ASSERT_NE(clip, nullptr) << c.sampleRate;
    EXPECT_NEAR(clip->length(), c.seconds, 0.001f) << c.sampleRate << (c.asFloat ? " float" : "");
    EXPECT_EQ(clip->pcm().size(), clip->frameCount() * AudioClip::kBytesPerFrame);
  }
}

TEST(AudioClipTest, SamplesAtTheMixerRateReachBothSides) {
  std::vector<std::int16_t> ramp;
  for (int value = -30000; value <= 30000; value += 1000) {
    ramp.push_back(static_cast<std::int16_t>(value));
  }
  auto fromInts = AudioClip::fromSamples("ramp", ramp, AudioClip::kSampleRate);
  // Full scale is 32767, so 0.5 becomes 16383.5 and loses its fraction, to 16383. The 2.0 lies out
  // of range on purpose.
  auto fromFloats =
      AudioClip::fromSamples("half", std::vector<float>{0.5f, -0.5f, 2.0f}, AudioClip::kSampleRate);
  ASSERT_NE(fromInts, nullptr);
  ASSERT_NE(fromFloats, nullptr);
  EXPECT_EQ(fromInts->name(), "ramp");

  auto ints = leftAndRight(*fromInts);
  ASSERT_EQ(ints.size(), ramp.size() * 2);
  for (std::size_t i = 0; i < ramp.size(); ++i) {
    EXPECT_NEAR(ints[2 * i], ramp[i], 1) << i;
    EXPECT_NEAR(ints[2 * i + 1], ramp[i], 1) << i;
  }
  // Beyond full scale is clipped.
  EXPECT_EQ(leftAndRight(*fromFloats),
            (std::vector<std::int16_t>{16383, 16383, -16383, -16383, 32767, 32767}));
}

TEST(AudioClipTest, FromSamplesRefusesNoSamplesOrABadRate) {
  struct Case {
    std::vector<std::int16_t> samples;
    int sampleRate;
  };
  const std::vector<Case> cases = {{{}, 44100}, {{1, 2, 3}, 0}, {{1, 2, 3}, -8000}};
  for (const Case& c : cases) {
    // A new capture for each case, so that a message from an earlier case cannot satisfy the
    // check.
    log::Capture capture;
    EXPECT_EQ(AudioClip::fromSamples("bad", c.samples, c.sampleRate), nullptr) << c.sampleRate;
    EXPECT_TRUE(capture.contains("[error] AudioClip 'bad'")) << capture.text();
  }
}

TEST(AudioClipTest, LoadNeedsAnOpenDevice) {
  test::TempFolder folder;
  // The file itself is valid, which leaves the absent device as the reason for the refusal.
  test::writeFile(folder / "beep.wav", wavFile(22050, std::vector<std::int16_t>(100, 0)));
  log::Capture capture;
  EXPECT_EQ(AudioClip::load(folder / "beep.wav"), nullptr);
  EXPECT_TRUE(capture.contains("no audio device")) << capture.text();
  EXPECT_TRUE(capture.contains((folder / "beep.wav").string())) << capture.text();
}

// Members are constructed in the order of declaration and destroyed in reverse, so driver_ must
// stay above device_ to be in place for the device's whole life.
class AudioClipLoadTest : public ::testing::Test {
 protected:
  test::DummyAudioDriver driver_;
  AudioDevice device_;
  test::TempFolder folder_;
};

TEST_F(AudioClipLoadTest, WavFileIsConvertedToTheMixerFormat) {
  test::writeFile(folder_ / "chirp.wav", wavFile(22050, std::vector<std::int16_t>(5512, 1000)));
  auto clip = AudioClip::load(folder_ / "chirp.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "chirp");
  EXPECT_NEAR(clip->length(), 0.25f, 0.001f);
}

// Loading reads the header only; the first play decodes, and a file gone by then plays nothing.
TEST_F(AudioClipLoadTest, AFileIsDecodedOnItsFirstPlay) {
  test::writeFile(folder_ / "chirp.wav", wavFile(22050, std::vector<std::int16_t>(5512, 1000)));
  test::writeFile(folder_ / "gone.wav", wavFile(22050, std::vector<std::int16_t>(5512, 1000)));
  auto clip = AudioClip::load(folder_ / "chirp.wav");
  auto gone = AudioClip::load(folder_ / "gone.wav");
  ASSERT_NE(clip, nullptr);
  ASSERT_NE(gone, nullptr);
  EXPECT_FALSE(clip->decoded());

  EXPECT_TRUE(device_.play(clip, 0.5f, false).valid());
  EXPECT_TRUE(clip->decoded());
  EXPECT_NEAR(static_cast<double>(clip->frameCount()), 0.25 * AudioClip::kSampleRate, 2);
  // The array holds two values a frame, so index frameCount() is halfway through the sound, far
  // from both ends, where resampling could bend the constant 1000.
  EXPECT_NEAR(leftAndRight(*clip)[clip->frameCount()], 1000, 2);  // the middle

  // Removed after a successful load but before the first play, so the failure can only surface in
  // play().
  std::filesystem::remove(folder_ / "gone.wav");
  log::Capture capture;
  EXPECT_FALSE(device_.play(gone, 0.5f, false).valid());
  EXPECT_TRUE(capture.contains((folder_ / "gone.wav").string())) << capture.text();
}

TEST_F(AudioClipLoadTest, MissingOrBadFileGivesNullptrAndNamesTheFile) {
  test::writeFile(folder_ / "noise.wav", "this is no sound at all");
  // Thirty bytes end inside the format chunk, whose body starts at byte 20 and takes 16, so the
  // file has a proper start but no data chunk.
  test::writeFile(folder_ / "cut.wav", wavFile(22050, {1, 2, 3, 4}).substr(0, 30));
  test::writeFile(folder_ / "fake.ogg", "OggS but nothing after");
  for (const char* name : {"missing.wav", "noise.wav", "cut.wav", "fake.ogg"}) {
    log::Capture capture;
    EXPECT_EQ(AudioClip::load(folder_ / name), nullptr) << name;
    EXPECT_TRUE(capture.contains("[error]")) << capture.text();
    EXPECT_TRUE(capture.contains((folder_ / name).string())) << capture.text();
  }
}

// Nothing is heard on a silent device, so its plays decode nothing, yet last as long.
TEST(AudioClipSilentTest, ASilentDevicePlaysAFileWithoutDecodingIt) {
  test::TempFolder folder;
  test::writeFile(folder / "long.wav", wavFile(22050, std::vector<std::int16_t>(22050, 1000)));
  AudioDevice device(AudioDevice::Output::Silent);
  auto clip = AudioClip::load(folder / "long.wav");
  ASSERT_NE(clip, nullptr);
  Voice voice = device.play(clip, 1, false);
  EXPECT_TRUE(device.isActive(voice));
  EXPECT_FALSE(clip->decoded());
  // 22050 samples at 22050 Hz make one second, so the voice has to end by the clip's length
  // although no samples were decoded.
  EXPECT_TRUE(test::eventually([&] { return !device.isActive(voice); }));
  EXPECT_FALSE(clip->decoded());
}

}  // namespace
}  // namespace platform
