#pragma once

#include <string_view>

#include "gameplay/game_event.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Inkworks {

// The score of the current run of play and the best score ever, which alone is saved. Lives
// for the whole run like CoinManager.
class ScoreManager : public platform::Component {
 public:
  // Saved as a 64-bit value, widened from the int best score.
  static constexpr std::string_view HIGHSCORE = "DUZUVUV_HS";

  static inline platform::Ref<ScoreManager> Instance;
  // (score) after every AddScore.
  static inline GameEvent<int> ScoreUpdated;
  // (highScore) whenever the best score is raised.
  static inline GameEvent<int> HighscoreUpdated;

  int Score() const { return score_; }
  int HighScore() const { return highScore_; }
  // Whether the last AddScore raised the best score.
  bool HasNewHighScore() const { return hasNewHighScore_; }

  void AddScore(int amount);
  // Raises and saves the best score only when `newHighScore` beats it.
  void UpdateHighScore(int newHighScore);
  // A new run of play: score 0, best score reloaded, no event.
  void Reset();

 private:
  void awake() override;
  void start() override;

  int score_ = 0;
  int highScore_ = 0;
  bool hasNewHighScore_ = false;
};

}  // namespace Inkworks
