#pragma once

#include <string_view>
#include <vector>

#include "instruments.h"
#include "mono_signal.h"

namespace synth {

// A note of a line of music: its pitches (none for a rest), where it starts and how long it
// lasts, both in beats.
struct Note {
  std::vector<double> frequencies;
  double beat = 0;
  double beats = 1;
};

// "A4" is 440 Hz; sharps and flats as "F#5" and "Bb3". Throws std::invalid_argument.
int midiOf(std::string_view pitch);
double frequencyOf(int midi);

// A line written as text, each note one after the other: "E5:0.5 G5:0.5 r:1 C4+E4+G4:2", that
// is pitches joined by "+" (or "r" for a rest), a colon and the length in beats. Throws
// std::invalid_argument naming the bad word.
std::vector<Note> parseLine(std::string_view text);
// Where the line's last note ends.
double lengthInBeats(const std::vector<Note>& line);

// A chord symbol: a root ("C", "F#", "Bb"), then "m" for minor and "7" for a seventh.
struct Chord {
  int root = 0;  // pitch class, C = 0
  std::vector<int> intervals;
};
Chord parseChord(std::string_view symbol);

// A song of whole bars that loops: notes ringing past its end come back in at its start,
// so the seam sounds like any other moment.
class Loop {
 public:
  Loop(int sampleRate, double beatsPerMinute, int beatsPerBar, int bars);

  int beatsPerBar() const { return beatsPerBar_; }
  int bars() const { return bars_; }
  // Plays a line on an instrument; downbeats sound a little stronger than the rest. A line
  // longer than the loop throws std::invalid_argument.
  void play(const std::vector<Note>& line, Instrument instrument, float gain);
  const Signal& signal() const { return signal_; }

 private:
  float accent(double beat) const;

  Signal signal_;
  double secondsPerBeat_;
  int beatsPerBar_;
  int bars_;
};

}  // namespace synth
