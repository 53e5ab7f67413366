#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace synth {

// One note to render: its pitch, how long it is held, how hard it is played.
struct Tone {
  double frequency = 440;
  double heldSeconds = 0.5;
  float velocity = 1;
  // Varies the noise of noisy instruments from note to note, the same on every run.
  std::uint32_t seed = 1;
};

// Every instrument renders one note from silence to silence.
using Instrument = std::vector<float> (*)(const Tone& tone, int sampleRate);

// A sine partial of a note: its frequency as a multiple of the note's, its level and how fast
// it dies away (seconds to fall by a factor e).
struct Partial {
  double ratio;
  double level;
  double decaySeconds;
};

// Decaying partials after a short attack, faded to silence by `lengthSeconds`. Partials above
// the rate's safe limit are left out, so nothing aliases.
std::vector<float> additive(double frequency, std::span<const Partial> partials,
                            double attackSeconds, double lengthSeconds, int sampleRate);

// A soft round pluck, like a thumb piano: the songs' melodies.
std::vector<float> pluck(const Tone& tone, int sampleRate);
// Warm electric-piano chords by gentle frequency modulation.
std::vector<float> softKeys(const Tone& tone, int sampleRate);
// A light bass, mostly fundamental.
std::vector<float> roundBass(const Tone& tone, int sampleRate);
// A small tine with a short "ting" on top.
std::vector<float> musicBox(const Tone& tone, int sampleRate);
// A bright bell with the uneven partials of a struck metal bar.
std::vector<float> chime(const Tone& tone, int sampleRate);
// A brushed noise tap; the frequency is ignored.
std::vector<float> shaker(const Tone& tone, int sampleRate);

}  // namespace synth
