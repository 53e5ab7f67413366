#include "playerdata/score_manager.h"

#include <cstdint>

#include "platform/core/run_long.h"
#include "platform/storage/storage.h"
#include "playerdata/clamped_sum.h"

namespace Inkworks {

void ScoreManager::awake() {
  platform::keepFirstInstance(Instance, *this);
}

void ScoreManager::start() {
  Reset();
}

void ScoreManager::Reset() {
  score_ = 0;
  // Only ever written from an int; a value edited beyond one stops at the end of the range.
  highScore_ = ClampedSum(0, platform::Storage::current().saves().load(HIGHSCORE, std::int64_t{0}));
  hasNewHighScore_ = false;
}

void ScoreManager::AddScore(int amount) {
  score_ = ClampedSum(score_, amount);
  ScoreUpdated.raise(score_);
  if (score_ > highScore_) {
    UpdateHighScore(score_);
    hasNewHighScore_ = true;
  } else {
    hasNewHighScore_ = false;
  }
}

void ScoreManager::UpdateHighScore(int newHighScore) {
  if (newHighScore <= highScore_) {
    return;
  }
  highScore_ = newHighScore;
  platform::Storage::current().saves().save(HIGHSCORE, static_cast<std::int64_t>(highScore_));
  HighscoreUpdated.raise(highScore_);
}

}  // namespace Inkworks
