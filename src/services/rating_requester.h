#pragma once

#include <functional>
#include <string_view>

#include "gameplay/game_state.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"
#include "playerdata/date_time.h"

namespace Inkworks {

enum class RequestMode { GameBased = 0, TimeBased = 1 };

// Now and then, after a lost game, asks the player to rate the game in the store. It counts
// every level start and remembers the first run and the last request; its rule counts games
// (the default) or whole days. Lives for the whole run: the first instance is kept across scene
// loads and later copies destroy their own entity at once.
class RatingRequester : public platform::Component {
 public:
  static constexpr std::string_view GAMES_PLAYED_PPK = "DUZUVUV_GP";
  static constexpr std::string_view INSTALL_TIMESTAMP_PPK = "DUZUVUV_ITS";
  static constexpr std::string_view LAST_REQUEST_GAMES_PLAYED_PPK = "DUZUVUV_LRGP";
  static constexpr std::string_view LAST_REQUEST_TIME_PPK = "DUZUVUV_LRT";
  // What the games count at the last request reads as before the first one.
  static constexpr int kNoRequestYet = -9999;
  // Seconds between the loss and the rating dialog.
  static constexpr float kRequestDelay = 3.0f;

  static inline platform::Ref<RatingRequester> Instance;

  RequestMode requestMode = RequestMode::GameBased;
  int gamesPlayedAfterInstall = 2;
  int gamesPlayedBetweenRequests = 10;
  int daysAfterInstall = 14;
  int daysBetweenRequests = 14;

  // The local time now; tests set their own clock.
  std::function<DateTime()> clock = [] { return DateTime::Now(); };

  // Counts a game on every change to Playing; checks the rule on every change to GameOver.
  void GameManager_GameStateChanged(GameState newState, GameState oldState);

  int GetGamesPlayed() const;
  void SetGamesPlayed(int games);
  // The first run's local time; now when none is stored yet.
  DateTime GetInstallTime() const;
  // The kit allows a request and the rule of requestMode is met.
  bool CanRequestNow() const;
  // Waits `delay` seconds (always: a zero delay still waits for the sequence), asks the kit for
  // a rating and records the request, whatever the player answers.
  platform::Sequence MakeRatingRequest(float delay);

 private:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

  platform::Subscription stateChanged_;
};

}  // namespace Inkworks
