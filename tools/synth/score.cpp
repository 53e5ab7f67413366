/*
 * Turns written music into timed notes and mixes them into a looping signal. parseLine cuts text
 * into words and pitches, and each pitch goes through midiOf and frequencyOf to become a
 * frequency. Loop::play then converts beats to sample positions, renders each pitch with the given
 * instrument and adds it to the loop's one shared signal. Chord symbols take their own path
 * through parseChord but share the root reader, and malformed text ends in an exception.
 */
#include "score.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr int kMidiOfA4 = 69;
constexpr double kFrequencyOfA4 = 440;

// Semitones above C, or -1 for anything but a capital A to G.
int pitchClassOf(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return -1;
  }
}

// Reads a root letter and its sharp or flat from the front of `text`; gives the pitch class.
int readRoot(std::string_view& text) {
  const int letter = text.empty() ? -1 : pitchClassOf(text.front());
  if (letter < 0) {
    throw std::invalid_argument("no note letter in '" + std::string(text) + "'");
  }
  text.remove_prefix(1);
  int shift = 0;
  if (!text.empty() && (text.front() == '#' || text.front() == 'b')) {
    shift = text.front() == '#' ? 1 : -1;
    text.remove_prefix(1);
  }
  // The shift is not folded into one octave: "Cb" gives -1 and "B#" gives 12. midiOf relies on
  // this, so that "Cb4" becomes 59, just below C4.
  return letter + shift;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const auto end = text.find(separator);
    // Empty pieces are dropped, so repeated or trailing separators do no harm. The parts are views
    // into the caller's text and must not outlive it.
    if (end != 0) {
      parts.push_back(text.substr(0, end));
    }
    if (end == std::string_view::npos) {
      break;
    }
    text.remove_prefix(end + 1);
  }
  return parts;
}

}  // namespace

int midiOf(std::string_view pitch) {
  // readRoot eats the front of the view, so the full text is kept for the error message.
  const std::string whole(pitch);
  const int pitchClass = readRoot(pitch);
  if (pitch.size() != 1 || pitch.front() < '0' || pitch.front() > '8') {
    throw std::invalid_argument("no octave in pitch '" + whole + "'");
  }
  // C4 gives (4 + 1) * 12 + 0 = 60, and A4 gives 69, matching kMidiOfA4.
  return (pitch.front() - '0' + 1) * 12 + pitchClass;
}

double frequencyOf(int midi) {
  return kFrequencyOfA4 * std::pow(2.0, (midi - kMidiOfA4) / 12.0);
}

std::vector<Note> parseLine(std::string_view text) {
  std::vector<Note> line;
  double beat = 0;
  for (std::string_view word : split(text, ' ')) {
    const auto colon = word.find(':');
    if (colon == std::string_view::npos) {
      throw std::invalid_argument("no length in '" + std::string(word) + "'");
    }
    Note note;
    note.beat = beat;
    note.beats = std::stod(std::string(word.substr(colon + 1)));
    // A rest stays in the line as a note without frequencies, so it still moves the beat on and
    // counts towards the line's length.
    if (const auto pitches = word.substr(0, colon); pitches != "r") {
      for (std::string_view pitch : split(pitches, '+')) {
        note.frequencies.push_back(frequencyOf(midiOf(pitch)));
      }
    }
    beat += note.beats;
    line.push_back(std::move(note));
  }
  return line;
}

// Only the last entry is read, so notes must be in time order.
double lengthInBeats(const std::vector<Note>& line) {
  return line.empty() ? 0 : line.back().beat + line.back().beats;
}

Chord parseChord(std::string_view symbol) {
  Chord chord;
  // Folds the root into 0 to 11: "Cb" turns from -1 into 11, and "B#" from 12 into 0.
  chord.root = (readRoot(symbol) + 12) % 12;
  const bool minor = symbol.starts_with('m');
  if (minor) {
    symbol.remove_prefix(1);
  }
  chord.intervals = {0, minor ? 3 : 4, 7};
  // "Am7" has lost its root and "m" by now, leaving "7" and the intervals 0, 3, 7, 10. Any other
  // remainder is rejected.
  if (symbol == "7") {
    chord.intervals.push_back(10);
  } else if (!symbol.empty()) {
    throw std::invalid_argument("unknown chord ending '" + std::string(symbol) + "'");
  }
  return chord;
}

// The signal gets its full length here and never grows: 16 bars of 4 beats at 120 beats per minute
// make 32 s.
Loop::Loop(int sampleRate, double beatsPerMinute, int beatsPerBar, int bars)
    : signal_(silence(sampleRate, 60.0 / beatsPerMinute * beatsPerBar * bars)),
      secondsPerBeat_(60.0 / beatsPerMinute),
      beatsPerBar_(beatsPerBar),
      bars_(bars) {}

void Loop::play(const std::vector<Note>& line, Instrument instrument, float gain) {
  // The small tolerance absorbs rounding in summed beats. Checking before any mixing leaves the
  // loop untouched when a line is refused.
  if (lengthInBeats(line) > beatsPerBar_ * bars_ + 1e-9) {
    throw std::invalid_argument("a line runs past the end of its loop");
  }
  // Seeds restart with each line and advance per pitch, so noisy notes differ from one another yet
  // repeat on every run.
  std::uint32_t seed = 1;
  for (const Note& note : line) {
    // Each start comes from the note's absolute beat, so rounding to whole samples does not build
    // up along the line.
    const auto offset =
        static_cast<std::size_t>(std::lround(note.beat * secondsPerBeat_ * signal_.sampleRate));
    for (double frequency : note.frequencies) {
      const Tone tone{frequency, note.beats * secondsPerBeat_, accent(note.beat), seed++};
      mixInto(signal_, instrument(tone, signal_.sampleRate), offset, gain, Overflow::Wrap);
    }
  }
}

// In 4/4, beat 4 opens a bar and gets 1, beat 5 gets 0.88, and the offbeat 5.5 gets 0.78.
float Loop::accent(double beat) const {
  const double inBar = std::fmod(beat, beatsPerBar_);
  if (inBar < 1e-9) {
    return 1.0f;
  }
  return std::abs(inBar - std::round(inBar)) < 1e-9 ? 0.88f : 0.78f;
}

}  // namespace synth
