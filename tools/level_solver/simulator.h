#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "level/level_solution.h"

namespace level_solver {

// What became of one candidate input in the play scene.
struct Outcome {
  bool win = false;
  // A character died.
  bool lost = false;
  // The smallest gap seen between two characters' edges, in world units: 0 at a win.
  float closest = 0;
  // The gap between the two nearest characters averaged over every frame up to the frame
  // limit, the last gap held after the play ended: where the closest approach is the same for
  // many misses, the one that keeps them nearer for longer is nearer to a win. 0 at a win.
  float meanGap = 0;
  // Seconds of ink the strokes took out of the tank.
  float inkUsed = 0;
  // Frames the play scene ran for this candidate.
  int frames = 0;

  bool operator==(const Outcome&) const = default;
};

// The real play scene, headless, with a fresh player's saves, no sound device (nobody
// listens, and a sound's end would hang on the audio thread's clock) and no sharing (nobody
// shares a candidate's end, and its screen capture cost each candidate more than its play). The
// scene of a level is built once; each candidate is played in a forked copy of the process holding
// it, with the finger replaying it as the game's own autoplay does, so a win here is a win of the
// stored solution and no candidate sees what another left behind (the run-long managers' hearts,
// score and counters, the saves, the clocks).
//
// The engine keeps process-wide state (the current engine, the storage, the run-long managers'
// static instances), so there is one Simulator per process at a time; workers are processes.
class Simulator {
 public:
  // Like a headless run of the game: at most this many frames of the play scene.
  static constexpr int kFrameLimit = 600;
  // The play scene's first frame places the level and is run once per level; a candidate's
  // finger may first touch the screen in this frame.
  static constexpr int kFirstFingerFrame = 2;

  // `resources`: the game's resource folder (level file, sounds, fonts).
  explicit Simulator(const std::filesystem::path& resources);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Plays `candidate` on `level` (its scene built first when it is not the last one played) until
  // the level is won or lost, the characters have come to rest after the last stroke, or
  // kFrameLimit frames have run.
  Outcome play(int level, const Inkworks::LevelSolution& candidate);

  // Frames of the play scene run so far, over every candidate.
  std::int64_t framesSimulated() const;

 private:
  void prepare(int level);

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace level_solver
