/*
 * Checks the device that hands out mixer channels: its fallback when no real output opens, the
 * rule that one device is open at a time, and the handles that play() returns. A voice stands for
 * one play rather than for a channel, so a handle kept too long must not touch the sound that
 * follows it. The fixture's five-second tone keeps channels busy for as long as a test looks at
 * them.
 */
#include "platform/audio/audio_device.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"

namespace platform {
namespace {

// Asks SDL for a driver that does not exist, the way a machine without sound fails, and puts
// the run's own choice back afterwards.
class BogusAudioDriver {
 public:
  BogusAudioDriver() {
    // Copied into a string at once, since the pointer from getenv may not survive the unsetenv
    // below.
    if (const char* chosen = getenv("SDL_AUDIODRIVER")) {
      saved_ = chosen;
    }
    // The variable would outrank a hint of normal priority.
    unsetenv("SDL_AUDIODRIVER");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "nonexistent");
  }
  // The variable goes back before the hint is reset, because a reset hint takes its value from the
  // environment. If none was set at the start, it stays unset.
  ~BogusAudioDriver() {
    if (saved_) {
      setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  BogusAudioDriver(const BogusAudioDriver&) = delete;
  BogusAudioDriver& operator=(const BogusAudioDriver&) = delete;

 private:
  std::optional<std::string> saved_;
};

TEST(AudioDeviceFallbackTest, WithoutARealDeviceTheGameRunsSilentOnTheDummyDriver) {
  // Declared outside the inner block to outlive the device: the variable is still unset when the
  // hint is read at the end, so null there means that the hint itself is gone.
  BogusAudioDriver bogus;
  log::Capture capture;
  {
    AudioDevice device;
    EXPECT_TRUE(device.isOpen());
    EXPECT_EQ(device.driverName(), "dummy");
    EXPECT_EQ(AudioDevice::current(), &device);
    EXPECT_TRUE(capture.contains("[warning] AudioDevice: no audio device opened"))
        << capture.text();
    EXPECT_TRUE(capture.contains("dummy")) << capture.text();

    Voice voice = device.play(test::tone(2), 1, false);
    EXPECT_TRUE(device.isActive(voice));
  }
  EXPECT_EQ(AudioDevice::current(), nullptr);
  // Closing took back the override, so the run's own driver choice is asked again.
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), nullptr);
}

class AudioDeviceTest : public ::testing::Test {
 protected:
  test::DummyAudioDriver driver_;
  AudioDevice device_;
  std::shared_ptr<const AudioClip> long_ = test::tone(5);
};

TEST_F(AudioDeviceTest, ASecondDeviceStaysClosedAndItsPlaysDoNothing) {
  log::Capture capture;
  {
    AudioDevice second;
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(capture.contains("[error] AudioDevice: another device is open")) << capture.text();
    Voice voice = second.play(long_, 1, true);
    EXPECT_FALSE(voice.valid());
    second.pause(voice);
    second.stop(voice);
    EXPECT_FALSE(second.isActive(voice));
    EXPECT_EQ(second.busyChannelCount(), 0);
  }
  EXPECT_EQ(AudioDevice::current(), &device_);
  EXPECT_TRUE(device_.isActive(device_.play(long_, 1, false)));
}

TEST_F(AudioDeviceTest, AnEndedVoiceNeverReachesTheNextPlayOnItsChannel) {
  Voice ended = device_.play(test::tone(0.05f), 1, false);
  ASSERT_TRUE(device_.isActive(ended));
  ASSERT_TRUE(test::eventually([&] { return !device_.isActive(ended); }));

  Voice next = device_.play(long_, 0.5f, false);
  // The test proves nothing unless the channel is reused, hence the assertion before the stale
  // handle is tried.
  ASSERT_EQ(next.channel, ended.channel);
  device_.pause(ended);
  device_.setVolume(ended, 0);
  device_.stop(ended);
  EXPECT_TRUE(device_.isActive(next));
  EXPECT_FALSE(device_.isPaused(next));
  EXPECT_FLOAT_EQ(device_.volume(next), 0.5f);
  EXPECT_FLOAT_EQ(device_.volume(ended), 0);
}

TEST_F(AudioDeviceTest, WhenEveryChannelIsBusyPlaysAreDroppedUntilOneFrees) {
  log::Capture capture;
  std::vector<Voice> voices;
  std::set<int> channels;
  // The plays loop, so no channel can free itself while the test runs. The set then shows that no
  // two voices share a channel.
  for (int i = 0; i < AudioDevice::kMixerChannels; ++i) {
    voices.push_back(device_.play(long_, 1, true));
    channels.insert(voices.back().channel);
  }
  EXPECT_EQ(channels.size(), static_cast<std::size_t>(AudioDevice::kMixerChannels));
  EXPECT_FALSE(channels.contains(-1));
  EXPECT_EQ(device_.busyChannelCount(), AudioDevice::kMixerChannels);

  EXPECT_FALSE(device_.play(long_, 1, false).valid());
  EXPECT_FALSE(device_.play(long_, 1, false).valid());
  EXPECT_TRUE(capture.contains("all 32 channels are busy")) << capture.text();
  // The first and the last "busy" are at the same place, so two dropped plays left one message.
  EXPECT_EQ(capture.text().find("busy"), capture.text().rfind("busy")) << "logged once";

  // A paused channel still holds its sound.
  device_.pause(voices[3]);
  EXPECT_FALSE(device_.play(long_, 1, false).valid());
  // This frees the one channel that the next play can get, so its number is known in advance.
  device_.stop(voices[7]);
  Voice fresh = device_.play(long_, 1, false);
  EXPECT_EQ(fresh.channel, voices[7].channel);
  EXPECT_TRUE(device_.isPaused(voices[3]));
}

}  // namespace
}  // namespace platform
