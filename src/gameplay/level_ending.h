#pragma once

#include <vector>

#include "platform/core/ref.h"

namespace platform {
class Entity;
class Rigidbody2D;
}  // namespace platform

namespace Inkworks {

// What ending a level does beyond the session's own state: stopping the board, the end sound,
// and a win's entry in the player's record.
class LevelEnding {
 public:
  // Score per second of ink left at a win.
  static int ScoreFactor(bool firstWin, bool hintUsed);

  // Stops the bodies and the drawn lines' bodies where they are: kinematic, simulation off.
  static void Freeze(const std::vector<platform::Ref<platform::Rigidbody2D>>& bodies,
                     const std::vector<platform::Ref<platform::Entity>>& lines);
  // The win sound plays as special, the loss sound as an ordinary one.
  static void PlaySound(bool win);
  // Marks the level solved and adds the score for the ink left; true when it was not solved
  // before.
  static bool RecordWin(int level, float inkLeft);
};

}  // namespace Inkworks
