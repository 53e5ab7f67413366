/*
 * Renders one note at a time into a fresh buffer of samples. Most voices are a table of partials
 * passed to additive, which sums the decaying sines and fades both edges; softKeys and shaker fill
 * their own buffers and call fadeEdges themselves. Some voices are then low-passed, and each one
 * scales by velocity as its last step. Nothing is kept between calls, so the same tone and rate
 * give the same samples.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mono_signal.h"

namespace synth {
namespace {

// Partials this close to the Nyquist limit would fold back as harsh tones.
constexpr double kHighestSafeShareOfRate = 0.45;
constexpr double kEndFadeSeconds = 0.05;

// A negative length counts as zero, since converting a negative double to an unsigned size is
// undefined. Fractions of a sample are dropped.
std::size_t sampleCount(double seconds, int sampleRate) {
  return static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate);
}

// Higher notes ring shorter, as on real plucked and struck instruments.
double pitchDecayScale(double frequency) {
  // The factor is 1 at 262 Hz and about 0.62 two octaves up at 1048 Hz. The clamp takes over below
  // roughly 68 Hz and above roughly 1900 Hz, so extreme notes neither drone nor vanish.
  return std::clamp(std::pow(262.0 / frequency, 0.35), 0.5, 1.6);
}

void scale(std::vector<float>& samples, float gain) {
  for (float& sample : samples) {
    sample *= gain;
  }
}

}  // namespace

std::vector<float> additive(double frequency, std::span<const Partial> partials,
                            double attackSeconds, double lengthSeconds, int sampleRate) {
  std::vector<float> out(sampleCount(lengthSeconds, sampleRate));
  for (const Partial& partial : partials) {
    const double f = frequency * partial.ratio;
    // At 22050 Hz the limit is 9922.5 Hz, so a sixth partial on a 1760 Hz note (10560 Hz) is
    // skipped while its lower partials still sound.
    if (f >= kHighestSafeShareOfRate * sampleRate) {
      continue;
    }
    const double step = 2 * kPi * f / sampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / sampleRate;
      out[i] += static_cast<float>(partial.level * std::exp(-t / partial.decaySeconds) *
                                   std::sin(step * static_cast<double>(i)));
    }
  }
  // An exponential decay never quite reaches zero, so the closing fade is what prevents a click
  // where the buffer stops.
  fadeEdges(out, sampleRate, attackSeconds, kEndFadeSeconds);
  return out;
}

std::vector<float> pluck(const Tone& tone, int sampleRate) {
  const double d = pitchDecayScale(tone.frequency);
  const std::array<Partial, 5> partials = {{{1, 1.0, 0.55 * d},
                                            {2, 0.45, 0.25 * d},
                                            {3, 0.18, 0.15 * d},
                                            {4, 0.08, 0.10 * d},
                                            {6, 0.03, 0.06 * d}}};
  // A note held 0.5 s gets a 1.4 s buffer; from 1.3 s held onwards the 2.2 s cap applies.
  auto out =
      additive(tone.frequency, partials, 0.004, std::min(2.2, tone.heldSeconds + 0.9), sampleRate);
  lowPass(out, 3500, sampleRate);
  scale(out, tone.velocity);
  return out;
}

std::vector<float> softKeys(const Tone& tone, int sampleRate) {
  // The extra 0.6 s is five time constants of the release below, which brings the level under 1%
  // of its value at release.
  std::vector<float> out(sampleCount(tone.heldSeconds + 0.6, sampleRate));
  const double step = 2 * kPi * tone.frequency / sampleRate;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // The modulation depth falls from 1.3 towards 0.3, so the note starts bright and mellows as it
    // rings.
    const double index = 0.3 + 1.0 * std::exp(-t / 0.35);
    double level = std::exp(-t / 1.5);
    if (t > tone.heldSeconds) {
      // The release starts from a factor of 1 at the moment the note is let go, so it joins the
      // slow decay without a jump.
      level *= std::exp(-(t - tone.heldSeconds) / 0.12);
    }
    const double phase = step * static_cast<double>(i);
    // The modulator runs at the note's own frequency, which keeps the overtones on whole multiples
    // of it.
    out[i] = static_cast<float>(level * std::sin(phase + index * std::sin(phase)));
  }
  fadeEdges(out, sampleRate, 0.01, kEndFadeSeconds);
  lowPass(out, 2500, sampleRate);
  scale(out, tone.velocity);
  return out;
}

std::vector<float> roundBass(const Tone& tone, int sampleRate) {
  const std::array<Partial, 3> partials = {{{1, 1.0, 0.9}, {2, 0.3, 0.4}, {3, 0.08, 0.2}}};
  auto out = additive(tone.frequency, partials, 0.012, tone.heldSeconds + 0.3, sampleRate);
  const auto held = sampleCount(tone.heldSeconds, sampleRate);
  for (std::size_t i = held; i < out.size(); ++i) {
    // Counting from the release point makes the first factor 1, so the bass is damped without a
    // step in level.
    out[i] *= static_cast<float>(std::exp(-static_cast<double>(i - held) / sampleRate / 0.08));
  }
  scale(out, tone.velocity);
  return out;
}

// The two lower partials ring shorter on higher notes, but the 5.4 partial keeps a fixed 0.04 s
// decay, so the "ting" is equally brief at every pitch.
std::vector<float> musicBox(const Tone& tone, int sampleRate) {
  const double d = pitchDecayScale(tone.frequency);
  const std::array<Partial, 3> partials = {
      {{1, 1.0, 0.8 * d}, {2, 0.2, 0.35 * d}, {5.4, 0.08, 0.04}}};
  auto out =
      additive(tone.frequency, partials, 0.002, std::min(2.5, tone.heldSeconds + 1.2), sampleRate);
  scale(out, tone.velocity);
  return out;
}

std::vector<float> chime(const Tone& tone, int sampleRate) {
  const std::array<Partial, 4> partials = {
      {{1, 1.0, 0.9}, {2.76, 0.35, 0.3}, {5.40, 0.15, 0.12}, {8.93, 0.06, 0.06}}};
  // The length is fixed at 1.6 s: heldSeconds has no effect on this voice.
  auto out = additive(tone.frequency, partials, 0.002, 1.6, sampleRate);
  lowPass(out, 9000, sampleRate);
  scale(out, tone.velocity);
  return out;
}

std::vector<float> shaker(const Tone& tone, int sampleRate) {
  Noise noise(tone.seed);
  std::vector<float> out(sampleCount(0.12, sampleRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    out[i] = static_cast<float>(noise.next() * std::exp(-t / 0.03));
  }
  // Only the hiss is wanted: take away the low part of the noise.
  std::vector<float> low = out;
  lowPass(low, 4000, sampleRate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Subtracting the low-passed copy leaves the high part. The copy must be taken before
    // filtering, as lowPass overwrites its input.
    out[i] -= low[i];
  }
  fadeEdges(out, sampleRate, 0.003, 0.02);
  scale(out, tone.velocity);
  return out;
}

}  // namespace synth
