/*
 * Turns game state changes into saved counters and, when the rule of requestMode allows it, into a
 * delayed review request. start() stores an install time if there is none, a change to Playing
 * raises the saved game count, and a change to GameOver runs CanRequestNow() and then the
 * MakeRatingRequest() sequence. That sequence saves the mark from which the next CanRequestNow()
 * measures, so both must use the same keys.
 */
#include "services/rating_requester.h"

#include <cmath>

#include "gameplay/game_manager.h"
#include "platform/core/run_long.h"
#include "platform/kit/store_review.h"
#include "platform/storage/storage.h"
#include "playerdata/utilities.h"

namespace Inkworks {
namespace {

constexpr double kSecondsPerDay = 24.0 * 60 * 60;
// What a time never stored reads as: 1970-01-01 00:00:00.
constexpr DateTime kNeverStored{DateTime::kUnixEpochTicks, DateTimeKind::Unspecified};

// Whole days from `earlier` to `now`, truncated toward zero.
double wholeDaysBetween(const DateTime& earlier, const DateTime& now) {
  // An age of 13.9 days gives 13, which is still below a limit of 14.
  return std::trunc(now.SecondsSince(earlier) / kSecondsPerDay);
}

}  // namespace

void RatingRequester::awake() {
  platform::keepFirstInstance(Instance, *this);
}

void RatingRequester::onEnable() {
  stateChanged_ =
      GameManager::GameStateChanged.subscribe([this](GameState newState, GameState oldState) {
        GameManager_GameStateChanged(newState, oldState);
      });
}

void RatingRequester::onDisable() {
  stateChanged_.reset();
}

void RatingRequester::start() {
  const DateTime stored = Utilities::GetTime(INSTALL_TIMESTAMP_PPK, kNeverStored);
  // Compared by clock value alone: the stored kind may differ from the default's.
  if (stored.ticks == kNeverStored.ticks) {
    // Later starts read back a stored time and skip this, so the age of the install keeps growing.
    Utilities::StoreTime(INSTALL_TIMESTAMP_PPK, clock());
  }
}

void RatingRequester::GameManager_GameStateChanged(GameState newState, GameState /*oldState*/) {
  if (newState == GameState::Playing) {
    SetGamesPlayed(GetGamesPlayed() + 1);
  } else if (newState == GameState::GameOver && CanRequestNow()) {
    startSequence(MakeRatingRequest(kRequestDelay));
  }
}

int RatingRequester::GetGamesPlayed() const {
  return platform::Storage::current().saves().load(GAMES_PLAYED_PPK, 0);
}

void RatingRequester::SetGamesPlayed(int games) {
  platform::Storage::current().saves().save(GAMES_PLAYED_PPK, games);
}

DateTime RatingRequester::GetInstallTime() const {
  return Utilities::GetTime(INSTALL_TIMESTAMP_PPK, clock());
}

bool RatingRequester::CanRequestNow() const {
  if (!platform::kit::canRequestReview()) {
    return false;
  }
  const DateTime now = clock();
  switch (requestMode) {
    case RequestMode::TimeBased: {
      if (wholeDaysBetween(GetInstallTime(), now) < daysAfterInstall) {
        return false;
      }
      // With no request stored the gap runs from 1970, thousands of days, so the default wait of
      // 14 days is already met.
      const DateTime last = Utilities::GetTime(LAST_REQUEST_TIME_PPK, kNeverStored);
      return wholeDaysBetween(last, now) >= daysBetweenRequests;
    }
    case RequestMode::GameBased: {
      const int games = GetGamesPlayed();
      if (games < gamesPlayedAfterInstall) {
        return false;
      }
      const int last =
          platform::Storage::current().saves().load(LAST_REQUEST_GAMES_PLAYED_PPK, kNoRequestYet);
      // Before the first request, 2 games give 2 - (-9999) = 10001, far above the default 10.
      // After a request at game 5 the next is due from game 15 on.
      return games - last >= gamesPlayedBetweenRequests;
    }
  }
  return true;
}

platform::Sequence RatingRequester::MakeRatingRequest(float delay) {
  co_await platform::wait(delay);
  platform::kit::requestReview();
  // The mark is taken after the wait, so a game begun during the delay is already in the count.
  if (requestMode == RequestMode::GameBased) {
    platform::Storage::current().saves().save(LAST_REQUEST_GAMES_PLAYED_PPK, GetGamesPlayed());
  } else if (requestMode == RequestMode::TimeBased) {
    Utilities::StoreTime(LAST_REQUEST_TIME_PPK, clock());
  }
}

}  // namespace Inkworks
