/*
 * Fills one label in either of two modes chosen by HiScore in awake: a single read of the saved
 * best, or a subscription that rewrites the text on each score event.
 */
#include "playscene/qoz_score_driver.h"

#include <cstdint>
#include <string>

#include "platform/storage/storage.h"
#include "platform/ui/label.h"
#include "playerdata/score_manager.h"

void Qoz_Score_Driver::awake() {
  if (HiScore) {
    if (ScoreTxt) {
      const auto best = platform::Storage::current().saves().load(Inkworks::ScoreManager::HIGHSCORE,
                                                                  std::int64_t{0});
      ScoreTxt->setText(std::to_string(best));
    }
    // No subscription here, so running scores never overwrite the best.
    return;
  }
  updated_ = Inkworks::ScoreManager::ScoreUpdated.subscribe(
      [this](int score) { WinningScoreUpdate(score); });
}

void Qoz_Score_Driver::onDestroy() {
  updated_.reset();
}

void Qoz_Score_Driver::WinningScoreUpdate(int score) {
  if (ScoreTxt) {
    ScoreTxt->setText("Score: " + std::to_string(score));
  }
}
