/*
 * Creates, mixes, measures and shapes plain sample buffers. Mixing, normalising, filtering and
 * fading change the caller's buffer in place, while peak, loudness and largestStep only read it.
 */
#include "mono_signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

Signal silence(int sampleRate, double seconds) {
  return {sampleRate,
          std::vector<float>(static_cast<std::size_t>(std::lround(seconds * sampleRate)))};
}

void mixInto(Signal& target, const std::vector<float>& part, std::size_t offset, float gain,
             Overflow overflow) {
  std::vector<float>& out = target.samples;
  if (overflow == Overflow::Extend && offset + part.size() > out.size()) {
    // Growing first means the modulo below never wraps in Extend mode.
    out.resize(offset + part.size());
  }
  // An empty target would make the modulo below divide by zero.
  if (out.empty()) {
    return;
  }
  for (std::size_t i = 0; i < part.size(); ++i) {
    // With 100 samples, offset 95 and a part of 10, the last five land on samples 0 to 4. A part
    // longer than the target goes round again and adds to itself.
    out[(offset + i) % out.size()] += gain * part[i];
  }
}

float peak(const Signal& signal) {
  float highest = 0;
  for (float sample : signal.samples) {
    highest = std::max(highest, std::abs(sample));
  }
  return highest;
}

void normalise(Signal& signal, float peakLevel) {
  const float highest = peak(signal);
  // Silence has no peak to scale by, so it stays as it is instead of being divided by zero.
  if (highest <= 0) {
    return;
  }
  for (float& sample : signal.samples) {
    sample *= peakLevel / highest;
  }
}

float loudness(const Signal& signal, double windowSeconds) {
  const std::vector<float>& s = signal.samples;
  // A sound shorter than the window is averaged over its own length. The lower bound of 1 keeps
  // the final division valid for an empty signal, which gives 0.
  const std::size_t window =
      std::clamp<std::size_t>(static_cast<std::size_t>(windowSeconds * signal.sampleRate), 1,
                              std::max<std::size_t>(s.size(), 1));
  // A running sum of squares over the window, in double so that it does not drift.
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    sum += static_cast<double>(s[i]) * s[i];
    // Until the window is full the sum covers fewer samples, but it can only grow, so these early
    // sums never beat the first full one.
    if (i >= window) {
      sum -= static_cast<double>(s[i - window]) * s[i - window];
    }
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window)));
}

float largestStep(const Signal& signal, bool looped) {
  const std::vector<float>& s = signal.samples;
  float largest = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    largest = std::max(largest, std::abs(s[i] - s[i - 1]));
  }
  if (looped && s.size() > 1) {
    largest = std::max(largest, std::abs(s.front() - s.back()));
  }
  return largest;
}

void lowPass(std::vector<float>& samples, double cutoffHz, int sampleRate) {
  // The share of the gap to the input closed per sample: about 0.63 for a 3500 Hz cutoff at 22050
  // Hz.
  const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / sampleRate);
  double state = 0;
  for (float& sample : samples) {
    state += a * (sample - state);
    sample = static_cast<float>(state);
  }
}

void fadeEdges(std::vector<float>& samples, int sampleRate, double fadeInSeconds,
               double fadeOutSeconds) {
  const std::size_t n = samples.size();
  // Each fade is capped at the buffer length. In a short buffer the two may overlap, and samples
  // in both get both factors.
  const auto fadeIn = std::min(n, static_cast<std::size_t>(fadeInSeconds * sampleRate));
  const auto fadeOut = std::min(n, static_cast<std::size_t>(fadeOutSeconds * sampleRate));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    // A four-sample fade gives 0, 0.25, 0.5 and 0.75. A fade of zero samples skips the loop, so
    // nothing is divided by zero.
    samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
}

}  // namespace synth
