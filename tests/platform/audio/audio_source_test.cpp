/*
 * Checks the component that plays sounds for an entity. A source has one main clip, which play()
 * starts over, and any number of one-shots that overlap it, each on a channel of its own; volume,
 * mute and stop act on them together. The tests compare what the source reports with the device's
 * own channel count, which also reveals voices left behind. Nearly all share a fixture with a
 * device, an engine and two tones, and the last one runs with no device at all.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace platform {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // The world owns the source, so the reference holds only until the component or its entity is
  // destroyed. The long clip is preset, and tests that need another one replace it.
  AudioSource& makeSource(const std::string& name = "speaker") {
    auto& source = world_.createEntity(name).addComponent<AudioSource>();
    source.setClip(long_);
    return source;
  }

  // Asks the device and not the source, so the values are those in force on the channels, in the
  // order of voices().
  std::vector<float> volumes(const AudioSource& source) const {
    std::vector<float> found;
    for (Voice voice : source.voices()) {
      found.push_back(device_.volume(voice));
    }
    return found;
  }

  test::DummyAudioDriver driver_;
  AudioDevice device_;
  Engine engine_;
  World& world_ = engine_.world();
  std::shared_ptr<const AudioClip> long_ = test::tone(5, "long");
  std::shared_ptr<const AudioClip> short_ = test::tone(0.05f, "short");
};

TEST_F(AudioSourceTest, PlayPauseResumeStop) {
  AudioSource& source = makeSource();
  EXPECT_FALSE(source.isPlaying());

  source.play();
  EXPECT_TRUE(source.isPlaying());
  source.pause();
  EXPECT_FALSE(source.isPlaying());
  // A paused source counts as not playing but keeps its voice and channel, which is what resume()
  // needs. After stop() there is no voice left, so the later resume() does nothing.
  ASSERT_EQ(source.voices().size(), 1u);
  EXPECT_TRUE(device_.isPaused(source.voices()[0]));
  source.resume();
  EXPECT_TRUE(source.isPlaying());
  source.stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(device_.busyChannelCount(), 0);
  source.resume();
  EXPECT_FALSE(source.isPlaying());

  // Paused, then played again: the clip starts over and runs.
  source.play();
  source.pause();
  source.play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(device_.busyChannelCount(), 1);
}

TEST_F(AudioSourceTest, OneShotsOverlapOnTheirOwnChannelsUntilStop) {
  AudioSource& source = makeSource();
  source.playOneShot(long_);
  source.playOneShot(long_, 0.5f);
  source.play();
  source.play();  // restarts the clip, leaves the one-shots alone

  std::set<int> channels;
  for (Voice voice : source.voices()) {
    channels.insert(voice.channel);
  }
  // Four plays but three channels: two one-shots and the main clip, whose second play() replaced
  // the first.
  EXPECT_EQ(channels.size(), 3u);
  EXPECT_EQ(device_.busyChannelCount(), 3);

  source.stop();
  EXPECT_TRUE(source.voices().empty());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(device_.busyChannelCount(), 0);
}

TEST_F(AudioSourceTest, OnlyALoopOutlastsItsClip) {
  AudioSource& looping = makeSource("looping");
  looping.setClip(short_);
  looping.setLoop(true);
  AudioSource& once = makeSource("once");
  once.setClip(short_);
  AudioSource& oneShot = makeSource("one-shot");

  looping.play();
  once.play();
  oneShot.playOneShot(short_);
  // The loop was started first with the same clip, so once the other two have ended it is past its
  // first round as well.
  ASSERT_TRUE(test::eventually([&] { return !once.isPlaying() && !oneShot.isPlaying(); }));
  EXPECT_TRUE(looping.isPlaying());
  EXPECT_EQ(device_.busyChannelCount(), 1);
}

TEST_F(AudioSourceTest, VolumeScalesOneShotsAndMuteSilencesWithoutStopping) {
  AudioSource& source = makeSource();
  source.setVolume(0.5f);
  source.play();
  source.playOneShot(long_, 0.5f);
  // A one-shot's volume is its own scale times the source's: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(volumes(source), (std::vector<float>{0.5f, 0.25f}));

  source.setMute(true);
  // Started under mute, it is silent from the outset but keeps its scale of 2, which gives 2 * 0.5
  // = 1 after unmuting.
  source.playOneShot(long_, 2);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(volumes(source), (std::vector<float>{0, 0, 0}));

  source.setMute(false);
  EXPECT_EQ(volumes(source), (std::vector<float>{0.5f, 0.25f, 1}));
  source.setVolume(1);
  // The last value would be 2 * 1 = 2 and is held at 1, the same limit that setVolume(7) meets
  // below.
  EXPECT_EQ(volumes(source), (std::vector<float>{1, 0.5f, 1}));
  source.setVolume(7);
  EXPECT_FLOAT_EQ(source.volume(), 1);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsItsSounds) {
  const std::vector<std::pair<std::string, std::function<void(AudioSource&)>>> ways = {
      {"disable", [](AudioSource& s) { s.setEnabled(false); }},
      {"deactivate", [](AudioSource& s) { s.entity().setActive(false); }},
      {"destroy component", [this](AudioSource& s) { world_.destroy(s); }},
      {"destroy entity", [this](AudioSource& s) { world_.destroy(s.entity()); }},
  };
  for (const auto& [name, stopBy] : ways) {
    AudioSource& source = makeSource(name);
    source.play();
    source.playOneShot(long_);
    // Exactly two also confirms that the source of the previous round left nothing running.
    ASSERT_EQ(device_.busyChannelCount(), 2) << name;
    stopBy(source);
    // A frame passes before the count, so that a destruction put off to the frame's end is done
    // too. The source may be gone by now, so only its name is used from here on.
    engine_.runFrame();
    EXPECT_EQ(device_.busyChannelCount(), 0) << name;
  }
}

TEST_F(AudioSourceTest, StoppingOneSourceLeavesTheOthersPlaying) {
  AudioSource& first = makeSource("first");
  AudioSource& second = makeSource("second");
  first.play();
  second.play();
  second.playOneShot(long_);
  first.stop();
  EXPECT_TRUE(second.isPlaying());
  EXPECT_EQ(second.voices().size(), 2u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
  Entity& entity = world_.createEntity("jingle");
  // Set up while inactive, so that the clip and the flag are in place before the source is first
  // enabled.
  entity.setActive(false);
  auto& source = entity.addComponent<AudioSource>();
  source.setClip(long_);
  source.setPlayOnAwake(true);
  auto& quiet = entity.addComponent<AudioSource>();
  quiet.setClip(long_);

  entity.setActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FALSE(quiet.isPlaying());
  source.setEnabled(false);
  source.setEnabled(true);
  EXPECT_TRUE(source.isPlaying());
  // Still one voice after the second start, because disabling stopped the first.
  EXPECT_EQ(device_.busyChannelCount(), 1);
}

TEST_F(AudioSourceTest, RefusesToPlayWhileDisabledOrWithoutAClip) {
  // It keeps the preset clip, so being disabled is the only reason to refuse; the other source is
  // enabled and lacks just the clip.
  AudioSource& disabled = makeSource("disabled");
  disabled.setEnabled(false);
  AudioSource& empty = makeSource("empty");
  empty.setClip(nullptr);

  log::Capture capture;
  disabled.play();
  disabled.playOneShot(long_);
  empty.play();
  empty.playOneShot(nullptr);
  EXPECT_FALSE(disabled.isPlaying());
  EXPECT_FALSE(empty.isPlaying());
  EXPECT_EQ(device_.busyChannelCount(), 0);
  EXPECT_TRUE(capture.contains("'disabled': cannot play while disabled")) << capture.text();
  EXPECT_TRUE(capture.contains("'empty': no clip to play")) << capture.text();
}

TEST(AudioSourceWithoutDeviceTest, EveryCallIsANoOp) {
  Engine engine;
  auto& source = engine.world().createEntity("mute").addComponent<AudioSource>();
  source.setClip(AudioClip::fromSamples("blip", std::vector<std::int16_t>(441, 100), 44100));
  source.play();
  source.playOneShot(source.clip());
  source.pause();
  source.resume();
  source.setMute(true);
  // Checked before stop(), so the silence comes from the absent device and not from stopping.
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.voices().empty());
  source.stop();
}

}  // namespace
}  // namespace platform
