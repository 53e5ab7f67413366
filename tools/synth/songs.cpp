#include "songs.h"

#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "instruments.h"
#include "score.h"

namespace synth {
namespace {

// Songs peak here, 3 dB below full scale.
constexpr float kPeakLevel = 0.708f;
// Bass roots fall in A2..G#3 and chord tones in G3..F#4: low enough to carry the harmony,
// high enough for a phone speaker.
constexpr int kLowestBassMidi = 45;
constexpr int kLowestChordMidi = 55;

// A note a pattern puts in every bar: where, how long, which chord tone (0 root, 1 third,
// 2 fifth) and how many octaves above its usual place.
struct Hit {
  double beat;
  double beats;
  int tone;
  int octavesUp = 0;
};

// The chord tone placed at or above `lowest`, within an octave of it.
int placeAbove(int pitchClass, int lowest) {
  return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

std::vector<Note> bassLine(std::span<const std::string_view> chords, std::span<const Hit> pattern,
                           int beatsPerBar) {
  std::vector<Note> line;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord chord = parseChord(chords[bar]);
    const int root = placeAbove(chord.root, kLowestBassMidi);
    for (const Hit& hit : pattern) {
      const int midi = root + chord.intervals.at(hit.tone) + 12 * hit.octavesUp;
      line.push_back(
          {{frequencyOf(midi)}, static_cast<double>(bar) * beatsPerBar + hit.beat, hit.beats});
    }
  }
  return line;
}

// Close chords that move by small steps, since every chord is kept in the same octave.
std::vector<Note> chordLine(std::span<const std::string_view> chords, std::span<const Hit> pattern,
                            int beatsPerBar) {
  std::vector<Note> line;
  for (std::size_t bar = 0; bar < chords.size(); ++bar) {
    const Chord chord = parseChord(chords[bar]);
    std::vector<double> voicing;
    for (int interval : chord.intervals) {
      voicing.push_back(frequencyOf(placeAbove(chord.root + interval, kLowestChordMidi)));
    }
    for (const Hit& hit : pattern) {
      line.push_back({voicing, static_cast<double>(bar) * beatsPerBar + hit.beat, hit.beats});
    }
  }
  return line;
}

std::vector<Note> shakerLine(std::span<const double> beatsInBar, int beatsPerBar, int bars) {
  std::vector<Note> line;
  for (int bar = 0; bar < bars; ++bar) {
    for (double beat : beatsInBar) {
      line.push_back({{0.0}, bar * beatsPerBar + beat, 0.25});
    }
  }
  return line;
}

// A tune must fill its loop exactly, or the loop would stumble at the seam.
std::vector<Note> tune(std::string_view text, const Loop& loop) {
  std::vector<Note> line = parseLine(text);
  if (lengthInBeats(line) != loop.beatsPerBar() * loop.bars()) {
    throw std::invalid_argument("a tune does not fill its loop");
  }
  return line;
}

Signal finish(const Loop& loop) {
  Signal song = loop.signal();
  normalise(song, kPeakLevel);
  return song;
}

}  // namespace

Signal sunnyDoodle() {
  constexpr int kBeatsPerBar = 4;
  constexpr std::string_view kChords[] = {"C", "Am", "F",  "G",  "C",  "Am", "Dm", "G",
                                          "F", "G",  "Em", "Am", "Dm", "G",  "C",  "G7"};
  constexpr std::string_view kMelody =
      "E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 "  // C
      "A5:0.5 G5:0.5 E5:1 C5:1 E5:1 "           // Am
      "F5:0.5 A5:0.5 C6:1 A5:1 F5:1 "           // F
      "G5:1.5 A5:0.5 G5:1 r:1 "                 // G
      "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1 "  // C
      "A5:1 C6:0.5 A5:0.5 E5:2 "                // Am
      "F5:0.5 E5:0.5 D5:1 F5:0.5 A5:0.5 D6:1 "  // Dm
      "B5:1 A5:0.5 G5:0.5 D5:1 r:1 "            // G
      "A5:1 G5:0.5 F5:0.5 A5:1 C6:1 "           // F
      "B5:1 A5:0.5 G5:0.5 B5:1 D6:1 "           // G
      "E6:1.5 D6:0.5 B5:1 G5:1 "                // Em
      "A5:1 C6:1 E5:2 "                         // Am
      "D5:0.5 F5:0.5 A5:1 G5:0.5 F5:0.5 D5:1 "  // Dm
      "B4:0.5 D5:0.5 G5:1 F5:0.5 D5:0.5 B4:1 "  // G
      "C5:1 E5:1 G5:1 E5:1 "                    // C
      "D5:1 r:1 G4:0.5 B4:0.5 D5:1";            // G7, leading back to the top
  constexpr Hit kBass[] = {{0, 1.4, 0}, {1.5, 0.4, 0}, {2, 0.9, 2}, {3, 0.9, 0, 1}};
  constexpr Hit kKeys[] = {{0, 1.8, 0}, {2, 1.8, 0}};
  constexpr double kShakes[] = {0.5, 1.5, 2.5, 3.5};

  Loop loop(kSongRate, 120, kBeatsPerBar, std::size(kChords));
  loop.play(tune(kMelody, loop), pluck, 0.5f);
  loop.play(chordLine(kChords, kKeys, kBeatsPerBar), softKeys, 0.14f);
  loop.play(bassLine(kChords, kBass, kBeatsPerBar), roundBass, 0.4f);
  loop.play(shakerLine(kShakes, kBeatsPerBar, loop.bars()), shaker, 0.05f);
  return finish(loop);
}

Signal lazyWaltz() {
  constexpr int kBeatsPerBar = 3;
  constexpr std::string_view kChords[] = {"F", "F",  "Bb", "C", "Dm", "Bb", "Gm", "C",
                                          "F", "Am", "Bb", "F", "Gm", "C",  "F",  "C7"};
  constexpr std::string_view kMelody =
      "C5:1 F5:1 A5:1 "       // F
      "C6:2 A5:1 "            // F
      "Bb5:1 A5:1 G5:1 "      // Bb
      "G5:2 E5:1 "            // C
      "F5:1 A5:1 D6:1 "       // Dm
      "D6:1.5 C6:0.5 Bb5:1 "  // Bb
      "Bb5:1 A5:1 G5:1 "      // Gm
      "E5:2 G5:1 "            // C
      "A5:1 C6:1 F6:1 "       // F
      "E6:2 C6:1 "            // Am
      "D6:1 C6:1 Bb5:1 "      // Bb
      "A5:2 F5:1 "            // F
      "G5:1 Bb5:1 D6:1 "      // Gm
      "C6:1.5 Bb5:0.5 G5:1 "  // C
      "A5:1 G5:1 F5:1 "       // F
      "E5:1.5 G5:0.5 Bb5:1";  // C7, leading back to the top
  constexpr Hit kBass[] = {{0, 0.9, 0}};
  constexpr Hit kOomPah[] = {{1, 0.7, 0}, {2, 0.7, 0}};
  constexpr double kShakes[] = {1, 2};

  Loop loop(kSongRate, 100, kBeatsPerBar, std::size(kChords));
  const std::vector<Note> melody = tune(kMelody, loop);
  loop.play(melody, musicBox, 0.45f);
  loop.play(melody, pluck, 0.12f);  // doubles the tines for a warmer tune
  loop.play(chordLine(kChords, kOomPah, kBeatsPerBar), softKeys, 0.12f);
  loop.play(bassLine(kChords, kBass, kBeatsPerBar), roundBass, 0.45f);
  loop.play(shakerLine(kShakes, kBeatsPerBar, loop.bars()), shaker, 0.035f);
  return finish(loop);
}

}  // namespace synth
