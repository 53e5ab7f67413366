/*
 * Stops the board, plays the end sound and books a win; the three steps share no state of their
 * own and work on what the caller hands in and on the player's saved data. Booking a win joins
 * three sources: whether the level was solved before, whether a hint was ever bought for it, and
 * the ink left over. The first two choose a factor, and the ink multiplied by it becomes score.
 */
#include "gameplay/level_ending.h"

#include <algorithm>

#include "gameplay/hint_shop.h"
#include "level/level_manager.h"
#include "platform/core/entity.h"
#include "platform/physics/rigidbody2d.h"
#include "playerdata/clamped_sum.h"
#include "playerdata/score_manager.h"
#include "playerdata/sound_manager.h"

namespace Inkworks {

namespace {

// With 10 seconds of ink left, these four give 900, 600, 300 and 200 points.
constexpr int kFirstWinFactor = 90;
constexpr int kFirstWinWithHintFactor = 60;
constexpr int kReplayFactor = 30;
constexpr int kReplayWithHintFactor = 20;

void freeze(platform::Rigidbody2D& body) {
  body.setBodyType(platform::BodyType::Kinematic);
  body.setSimulated(false);
}

}  // namespace

int LevelEnding::ScoreFactor(bool firstWin, bool hintUsed) {
  if (firstWin) {
    return hintUsed ? kFirstWinWithHintFactor : kFirstWinFactor;
  }
  return hintUsed ? kReplayWithHintFactor : kReplayFactor;
}

void LevelEnding::Freeze(const std::vector<platform::Ref<platform::Rigidbody2D>>& bodies,
                         const std::vector<platform::Ref<platform::Entity>>& lines) {
  for (const auto& body : bodies) {
    if (body) {
      freeze(*body);
    }
  }
  for (const auto& line : lines) {
    // A drawn line gets its body in StrokeBuilder::Finish; null entries and lines without a body
    // are passed over.
    if (auto* body = line ? line->getComponent<platform::Rigidbody2D>() : nullptr) {
      freeze(*body);
    }
  }
}

void LevelEnding::PlaySound(bool win) {
  if (SoundManager* sounds = SoundManager::Instance.get()) {
    sounds->PlaySound(win ? sounds->win : sounds->gameOver, win, true, 1.0f);
  }
}

bool LevelEnding::RecordWin(int level, float inkLeft) {
  // Must be asked before the level is marked below, or no win would count as the first.
  bool firstWin = !LevelManager::IsLevelSolved(level);
  if (firstWin) {
    LevelManager::MarkLevelAsSolved(level);
  }
  // The saved count includes hints bought in earlier sessions. A first win without a hint and with
  // 2.5 seconds left adds 2.5 * 90 = 225.
  int factor = ScoreFactor(firstWin, HintShop::Used(level));
  // Without a score manager the win is still marked and reported, just not scored.
  if (ScoreManager::Instance) {
    // The last frame of drawing can leave the tank a little below empty: a win never costs score.
    ScoreManager::Instance->AddScore(
        ClampedRound(static_cast<double>(std::max(inkLeft, 0.0f)) * factor));
  }
  return firstWin;
}

}  // namespace Inkworks
