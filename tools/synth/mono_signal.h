#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace synth {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int kEffectRate = 44100;
// Songs are long and soft; half the rate keeps their files small and loses nothing audible.
inline constexpr int kSongRate = 22050;

// Mono samples from -1 to 1 at one rate.
struct Signal {
  int sampleRate = kEffectRate;
  std::vector<float> samples;

  double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

Signal silence(int sampleRate, double seconds);

// Adds `part` at `offset` samples. Past the end it either wraps to the start (for loops, so
// the seam joins like any other point) or lengthens the signal.
enum class Overflow { Wrap, Extend };
void mixInto(Signal& target, const std::vector<float>& part, std::size_t offset, float gain,
             Overflow overflow);

float peak(const Signal& signal);
// Scales so the highest peak reaches `peakLevel`.
void normalise(Signal& signal, float peakLevel);
// The loudness a listener hears: the RMS level of the loudest `windowSeconds` stretch (the
// ear sums loudness over about kLoudnessWindow).
inline constexpr double kLoudnessWindow = 0.3;
float loudness(const Signal& signal, double windowSeconds = kLoudnessWindow);
// The largest jump between two neighbouring samples, seam included when `looped`.
float largestStep(const Signal& signal, bool looped);

// A gentle first-order low pass, run from silence.
void lowPass(std::vector<float>& samples, double cutoffHz, int sampleRate);
// Short linear fades so a sound starts and ends exactly at zero.
void fadeEdges(std::vector<float>& samples, int sampleRate, double fadeInSeconds,
               double fadeOutSeconds);

// White noise from -1 to 1, the same on every run and every standard library.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : engine_(seed) {}
  float next() { return static_cast<float>(static_cast<double>(engine_()) / 2147483648.0 - 1.0); }

 private:
  std::mt19937 engine_;
};

}  // namespace synth
