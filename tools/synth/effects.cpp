#include "effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "instruments.h"
#include "score.h"

namespace synth {
namespace {

constexpr float kPeakLevel = 0.708f;

Signal finish(Signal sound) {
  fadeEdges(sound.samples, sound.sampleRate, 0.0005, 0.005);
  normalise(sound, kPeakLevel);
  return sound;
}

// Scales `sound` down, if need be, so that it sounds no louder than `reference`: neither at
// its loudest moment nor over its whole length.
Signal noLouderThan(Signal sound, const Signal& reference) {
  auto ratio = [&](double soundWindow, double referenceWindow) {
    const float level = loudness(sound, soundWindow);
    return level > 0 ? loudness(reference, referenceWindow) / level : 1.0f;
  };
  const float gain = std::min(
      {1.0f, ratio(kLoudnessWindow, kLoudnessWindow), ratio(sound.seconds(), reference.seconds())});
  for (float& sample : sound.samples) {
    sample *= gain;
  }
  return sound;
}

double at(std::size_t i) {
  return static_cast<double>(i) / kEffectRate;
}

std::size_t samplesIn(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kEffectRate));
}

// A sawtooth made of its first partials, their brightness (0 dull, 1 full) following the
// note, so a held note can open and close like a muted horn. Pitch may bend along the way.
std::vector<float> hornNote(const std::function<double(double)>& frequencyAt,
                            const std::function<double(double)>& brightnessAt,
                            const std::function<double(double)>& levelAt, double seconds) {
  constexpr int kPartials = 12;
  std::vector<float> out(samplesIn(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = at(i);
    const double bright = brightnessAt(t);
    double sum = 0;
    double weight = 1;
    for (int n = 1; n <= kPartials; ++n, weight *= bright) {
      sum += weight / n * std::sin(n * phase);
    }
    out[i] = static_cast<float>(levelAt(t) * sum);
    phase += 2 * kPi * frequencyAt(t) / kEffectRate;
  }
  return out;
}

}  // namespace

Signal buttonPop() {
  Signal sound = silence(kEffectRate, 0.09);
  double phase = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    const double t = at(i);
    // A quick downward sweep is what makes a pop sound round rather than sharp.
    const double frequency = 480 + 720 * std::exp(-t / 0.012);
    const double level = std::min(1.0, t / 0.001) * std::exp(-t / 0.018);
    sound.samples[i] = static_cast<float>(level * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
    phase += 2 * kPi * frequency / kEffectRate;
  }
  lowPass(sound.samples, 5000, kEffectRate);
  return finish(sound);
}

Signal woodTick() {
  const std::array<Partial, 3> modes = {{{1, 1.0, 0.012}, {1.62, 0.5, 0.008}, {2.35, 0.25, 0.005}}};
  Signal sound{kEffectRate, additive(1800, modes, 0.0005, 0.06, kEffectRate)};
  // The knock of the stick: two milliseconds of dull noise.
  Noise noise(11);
  std::vector<float> knock(samplesIn(0.004));
  for (std::size_t i = 0; i < knock.size(); ++i) {
    knock[i] = noise.next() * static_cast<float>(std::exp(-at(i) / 0.001));
  }
  lowPass(knock, 3000, kEffectRate);
  mixInto(sound, knock, 0, 0.5f, Overflow::Extend);
  lowPass(sound.samples, 7000, kEffectRate);
  return finish(sound);
}

Signal coinPing() {
  Signal sound = silence(kEffectRate, 0.55);
  // Odd partials give the little coin its sparkle; the first note is cut short.
  auto note = [](double frequency, double decay, double length) {
    const std::array<Partial, 3> partials = {
        {{1, 1.0, decay}, {3, 0.25, decay / 2}, {5, 0.08, decay / 4}}};
    return additive(frequency, partials, 0.002, length, kEffectRate);
  };
  mixInto(sound, note(frequencyOf(midiOf("B5")), 0.2, 0.075), 0, 0.8f, Overflow::Extend);
  mixInto(sound, note(frequencyOf(midiOf("E6")), 0.15, 0.47), samplesIn(0.075), 1.0f,
          Overflow::Extend);
  lowPass(sound.samples, 8000, kEffectRate);
  return finish(sound);
}

Signal winArpeggio() {
  Signal sound = silence(kEffectRate, 1.9);
  constexpr double kStep = 0.09;
  const std::array<const char*, 4> rising = {"C5", "E5", "G5", "C6"};
  for (std::size_t i = 0; i < rising.size(); ++i) {
    const Tone tone{frequencyOf(midiOf(rising[i])), kStep, 0.8f};
    mixInto(sound, chime(tone, kEffectRate), samplesIn(kStep * static_cast<double>(i)), 0.5f,
            Overflow::Extend);
    // The same notes plucked an octave below give the bells a warm body.
    const Tone body{tone.frequency / 2, kStep, 0.8f};
    mixInto(sound, pluck(body, kEffectRate), samplesIn(kStep * static_cast<double>(i)), 0.35f,
            Overflow::Extend);
  }
  for (const char* pitch : {"C6", "E6", "G6"}) {
    const Tone tone{frequencyOf(midiOf(pitch)), 0.6, 1.0f};
    mixInto(sound, chime(tone, kEffectRate), samplesIn(kStep * 4), 0.4f, Overflow::Extend);
  }
  const Tone root{frequencyOf(midiOf("C4")), 0.6, 1.0f};
  mixInto(sound, pluck(root, kEffectRate), samplesIn(kStep * 4), 0.5f, Overflow::Extend);
  return finish(sound);
}

Signal gameOverAww() {
  Signal sound = silence(kEffectRate, 2.3);
  constexpr double kShort = 0.34;
  // Three short falling steps, then a long last one that sags and wobbles: "aww".
  const std::array<const char*, 3> steps = {"G4", "F#4", "F4"};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const double f = frequencyOf(midiOf(steps[i]));
    auto note = hornNote(
        [f](double t) { return f * (1 - 0.01 * t / kShort); },
        [](double t) { return 0.25 + 0.3 * std::sin(kPi * t / kShort); },
        [](double t) { return std::min(1.0, t / 0.03) * std::min(1.0, (kShort - t) / 0.06); },
        kShort);
    mixInto(sound, note, samplesIn(kShort * static_cast<double>(i)), 0.8f, Overflow::Extend);
  }
  constexpr double kLast = 1.3;
  const double f = frequencyOf(midiOf("E4"));
  auto last = hornNote(
      [f](double t) {
        const double sag = 1 - 0.03 * std::min(1.0, t / kLast);
        return f * sag * (1 + 0.012 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3));
      },
      [](double t) { return 0.2 + 0.35 * std::exp(-t / 0.4); },
      [](double t) { return std::min(1.0, t / 0.04) * std::pow(1 - t / kLast, 1.5); }, kLast);
  mixInto(sound, last, samplesIn(kShort * 3), 0.9f, Overflow::Extend);
  lowPass(sound.samples, 3000, kEffectRate);
  // A held horn at the bells' peak would sound far louder than the win: a loss is never the
  // louder moment.
  return noLouderThan(finish(sound), winArpeggio());
}

}  // namespace synth
