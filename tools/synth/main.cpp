// Renders every sound and song of the game into one folder:
//   inkworks_synth <folder>        (the game reads them from assets/Sounds)
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "effects.h"
#include "mono_signal.h"
#include "songs.h"
#include "wav_file.h"

namespace {

struct Output {
  const char* name;
  synth::Signal (*render)();
  bool loops;
};

constexpr Output kOutputs[] = {
    {"button", synth::buttonPop, false}, {"gameOver", synth::gameOverAww, false},
    {"tick", synth::woodTick, false},    {"win", synth::winArpeggio, false},
    {"ping", synth::coinPing, false},    {"song1", synth::sunnyDoodle, true},
    {"song2", synth::lazyWaltz, true},
};

double decibels(float level) {
  return 20 * std::log10(level);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Output& output : kOutputs) {
      const synth::Signal sound = output.render();
      synth::writeWav(folder / (std::string(output.name) + ".wav"), sound);
      // The largest step between neighbouring samples, seam included for a loop: a click
      // would show as a step far above the music's own.
      std::printf(
          "%-9s %6.3f s  %5d Hz  peak %5.1f dBFS  loudness %5.1f dBFS  largest step %.3f  first "
          "%.4f last %.4f\n",
          output.name, sound.seconds(), sound.sampleRate, decibels(synth::peak(sound)),
          decibels(synth::loudness(sound)), synth::largestStep(sound, output.loops),
          sound.samples.front(), sound.samples.back());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "inkworks_synth: %s\n", error.what());
    return 1;
  }
  return 0;
}
